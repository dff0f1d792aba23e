#!/usr/bin/python3
"""Draws the pictures of the Tovrin form into assets/frame0.

Run from anywhere:  /usr/bin/python3 assets/draw_assets.py [--preview FILE]

Every picture is drawn four times too large and scaled down, so edges are
anti-aliased. Shapes are given in window pixels: each picture knows where Tk
will put it (items are centred on their point, buttons fill their place), so
frames land exactly around the fields and buttons that sit on them.

--preview also composes the whole 1000x847 form as Tk lays it out (texts in
DejaVu Sans at the form's pixel sizes, the entry faces, sample text) so the
design can be judged without building the program.
"""

import argparse
import math
import os

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

SCALE = 4
HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, "frame0")
FONT_DIR = "/usr/share/fonts/truetype/dejavu"

WHITE = (255, 255, 255)
ENTRY_FACE = (0xF9, 0xF6, 0xF6)  # the entry widgets' own background
FIELD_LINE = (0xCF, 0xD5, 0xE2)
CARD_LINE = (0xE3, 0xE7, 0xF0)
SHADOW = (0x1E, 0x29, 0x50)
ACCENT_A = (0x4F, 0x46, 0xE5)  # indigo
ACCENT_B = (0x7C, 0x3A, 0xED)  # violet
SPARK = (0xFB, 0xBF, 0x24)  # amber
ACCENT_A_HOVER = (0x63, 0x5B, 0xF6)
ACCENT_B_HOVER = (0x93, 0x4F, 0xF8)

# Where the form puts things (window pixels).
FIELDS = {  # entry n: place x, y, width, height and picture centre
    1: ((43, 257, 400, 37), (243.0, 276.5)),
    2: ((43, 381, 400, 36), (243.0, 400.0)),
    3: ((43, 518, 400, 36), (243.0, 537.0)),
    4: ((43, 646, 400, 38), (243.0, 666.0)),
    5: ((548, 646, 370, 37), (733.0, 665.5)),
    6: ((552, 254, 400, 38), (752.0, 274.0)),
    7: ((548, 382, 370, 37), (733.0, 401.5)),
    8: ((548, 516, 370, 36), (733.0, 535.0)),
}
BROWSE_BUTTONS = {  # button n: place x, y, width, height, and the entry beside it
    2: ((927, 381, 48, 38), 7),
    3: ((927, 516, 48, 38), 8),
    4: ((927, 645, 48, 39), 5),
}
BUILD_BUTTON = (307.61871337890625, 736.4310302734375, 392.3907470703125, 99.5689697265625)
CARDS = {  # background picture n: its centre and the entry it holds
    1: ((252.0, 275.0), 1),
    2: ((756.0, 275.0), 6),
    3: ((756.0, 401.0), 7),
    4: ((756.0, 536.0), 8),
    5: ((252.0, 401.0), 2),
    6: ((252.0, 536.0), 3),
    7: ((252.0, 666.0), 4),
    8: ((757.0, 665.0), 5),
}
RIGHT_FIELDS = (5, 6, 7, 8)
LOGO_CENTRE = (47.0, 49.0)
LOGO_SIZE = 60
TEXTS = [  # x, y, text, pixel size
    (110, 30, "Tovrin - Corvalent", 30),
    (29, 121, "Enter details:", 35),
    (29, 191, "Product name:", 30),
    (525, 318, "Python File:", 30),
    (525, 456, "Output folder:", 30),
    (525, 191, "Does your program use tkinter? [y/n]", 21),
    (29, 318, "File Version:", 35),
    (29, 456, "File Description:", 30),
    (29, 591, "Author:", 30),
    (525, 591, "Icon path (optional):", 25),
]

# The field frame: how far the entry face reaches past the widget.
FRAME_SIDE = 7
FRAME_SIDE_BY_BUTTON = 3  # keeps a gap to the browse button at x 927
FRAME_TOP = 4
FRAME_BOTTOM = 4
FRAME_RADIUS = 9
# The card around a field (and its browse button).
CARD_PAD_X = 11
CARD_PAD_Y = 9
CARD_RADIUS = 14


def tk_pixel(value):
    """Rounds a canvas or place coordinate the way Tk does for positive values."""
    return int(value + 0.5)


def centred_origin(centre, size):
    """Top-left pixel of a picture of `size` that Tk centres on `centre`."""
    return tk_pixel(centre[0]) - size[0] // 2, tk_pixel(centre[1]) - size[1] // 2


def size_around(centre, bounds):
    """Smallest even size that, centred by Tk on `centre`, covers `bounds`."""
    cx, cy = tk_pixel(centre[0]), tk_pixel(centre[1])
    x0, y0, x1, y1 = bounds
    half_w = max(cx - x0, x1 - cx)
    half_h = max(cy - y0, y1 - cy)
    return 2 * half_w, 2 * half_h


def font(name, pixels):
    return ImageFont.truetype(os.path.join(FONT_DIR, name), pixels)


class Picture:
    """A picture being drawn, addressed in window pixels, stored SCALE times larger."""

    def __init__(self, left, top, width, height, background=None):
        self.left, self.top = left, top
        self.width, self.height = width, height
        fill = background + (255,) if background else (0, 0, 0, 0)
        self.image = Image.new("RGBA", (width * SCALE, height * SCALE), fill)

    def box(self, bounds):
        x0, y0, x1, y1 = bounds
        return (
            round((x0 - self.left) * SCALE),
            round((y0 - self.top) * SCALE),
            round((x1 - self.left) * SCALE) - 1,
            round((y1 - self.top) * SCALE) - 1,
        )

    def point(self, x, y):
        return (x - self.left) * SCALE, (y - self.top) * SCALE

    def mask(self):
        return Image.new("L", self.image.size, 0)

    def paint(self, colour_or_image, mask):
        if isinstance(colour_or_image, tuple):
            layer = Image.new("RGBA", self.image.size, colour_or_image + (255,))
        else:
            layer = colour_or_image
        alpha = ImageChops.multiply(layer.getchannel("A"), mask)
        layer = layer.copy()
        layer.putalpha(alpha)
        self.image = Image.alpha_composite(self.image, layer)

    def rounded(self, bounds, radius, colour, outline=None, line=1.0):
        """A rounded rectangle; `outline` is drawn `line` pixels wide inside its edge."""
        if outline:
            self.fill_rounded(bounds, radius, outline)
            x0, y0, x1, y1 = bounds
            bounds = (x0 + line, y0 + line, x1 - line, y1 - line)
            radius = max(radius - line, 0)
        self.fill_rounded(bounds, radius, colour)

    def rounded_mask(self, bounds, radius):
        mask = self.mask()
        ImageDraw.Draw(mask).rounded_rectangle(self.box(bounds), radius * SCALE, fill=255)
        return mask

    def fill_rounded(self, bounds, radius, colour):
        self.paint(colour, self.rounded_mask(bounds, radius))

    def gradient(self, bounds, radius, top_left, bottom_right):
        """A rounded rectangle shaded diagonally from one colour to another."""
        x0, y0, x1, y1 = self.box(bounds)
        horizontal = Image.linear_gradient("L").rotate(90)
        horizontal = horizontal.resize((max(x1 - x0, 1), max(y1 - y0, 1)))
        vertical = Image.linear_gradient("L").resize((max(x1 - x0, 1), max(y1 - y0, 1)))
        ramp = Image.blend(horizontal, vertical, 0.35)
        layer = Image.new("RGBA", self.image.size, top_left + (255,))
        end = Image.new("RGBA", (x1 - x0, y1 - y0), bottom_right + (255,))
        start = Image.new("RGBA", (x1 - x0, y1 - y0), top_left + (255,))
        layer.paste(Image.composite(end, start, ramp), (x0, y0))
        self.paint(layer, self.rounded_mask(bounds, radius))

    def shadow(self, bounds, radius, dy, blur, opacity):
        mask = self.rounded_mask(tuple(v + d for v, d in zip(bounds, (0, dy, 0, dy))), radius)
        mask = mask.filter(ImageFilter.GaussianBlur(blur * SCALE))
        mask = mask.point(lambda v: round(v * opacity))
        self.paint(SHADOW, mask)

    def polygon(self, points, colour):
        mask = self.mask()
        ImageDraw.Draw(mask).polygon([self.point(x, y) for x, y in points], fill=255)
        self.paint(colour, mask)

    def ellipse(self, bounds, colour):
        mask = self.mask()
        ImageDraw.Draw(mask).ellipse(self.box(bounds), fill=255)
        self.paint(colour, mask)

    def text(self, x, y, words, face, colour, anchor="mm"):
        mask = self.mask()
        ImageDraw.Draw(mask).text(self.point(x, y), words, font=face, fill=255, anchor=anchor)
        self.paint(colour, mask)

    def result(self):
        # Averaging each 4x4 block keeps flat areas exactly their colour.
        small = self.image.convert("RGBa").resize((self.width, self.height), Image.BOX)
        return small.convert("RGBA")


# ---------------------------------------------------------------- geometry

def field_rect(n):
    (x, y, w, h), _ = FIELDS[n]
    return x, y, x + w, y + h


def button_of_field(n):
    for b, (place, field) in BROWSE_BUTTONS.items():
        if field == n:
            return b, place
    return None, None


def browse_buttons_right():
    return max(x + w for (x, _, w, _), _ in BROWSE_BUTTONS.values())


def frame_rect(n):
    x0, y0, x1, y1 = field_rect(n)
    button, _ = button_of_field(n)
    if button:
        x1 += FRAME_SIDE_BY_BUTTON
    elif n in RIGHT_FIELDS:  # no browse button: reach as far as the buttons do
        x1 = browse_buttons_right()
    else:
        x1 += FRAME_SIDE
    if n in RIGHT_FIELDS:  # the right column's frames share their left edge
        x0 = min(field_rect(k)[0] for k in RIGHT_FIELDS)
    return x0 - FRAME_SIDE, y0 - FRAME_TOP, x1, y1 + FRAME_BOTTOM


def card_rect(n):
    x0, y0, x1, y1 = frame_rect(n)
    _, place = button_of_field(n)
    if place:
        bx, by, bw, bh = place
        y0, y1 = min(y0, by), max(y1, by + bh)
    if n in RIGHT_FIELDS:  # every card of the column spans field and browse button
        x1 = browse_buttons_right()
    return x0 - CARD_PAD_X, y0 - CARD_PAD_Y, x1 + CARD_PAD_X, y1 + CARD_PAD_Y


def picture_around(centre, bounds, background=None):
    size = size_around(centre, bounds)
    left, top = centred_origin(centre, size)
    return Picture(left, top, *size, background=background)


# ---------------------------------------------------------------- pictures

def draw_card(n):
    centre, field = CARDS[n]
    card = card_rect(field)
    x0, y0, x1, y1 = card
    pic = picture_around(centre, (x0 - 8, y0 - 6, x1 + 8, y1 + 10))
    pic.shadow(card, CARD_RADIUS, dy=3, blur=4, opacity=0.10)
    pic.shadow(card, CARD_RADIUS, dy=1, blur=1, opacity=0.06)
    pic.rounded(card, CARD_RADIUS, WHITE, outline=CARD_LINE, line=1)
    return pic.result()


def draw_entry(n):
    frame = frame_rect(n)
    _, centre = FIELDS[n]
    pic = picture_around(centre, frame)
    pic.rounded(frame, FRAME_RADIUS, ENTRY_FACE, outline=FIELD_LINE, line=1)
    image = pic.result()
    # The face under the widget must be exactly the widget's colour.
    fx0, fy0, fx1, fy1 = field_rect(n)
    face = Image.new("RGBA", (fx1 - fx0, fy1 - fy0), ENTRY_FACE + (255,))
    image.paste(face, (fx0 - pic.left, fy0 - pic.top))
    return image


def draw_browse(n, glyph):
    (x, y, w, h), _ = BROWSE_BUTTONS[n]
    pic = Picture(x, y, w, h, background=WHITE)
    body = (x + 2, y + 1, x + w, y + h - 1)
    pic.gradient(body, 9, ACCENT_A, ACCENT_B)
    glyph(pic, x + 1 + w / 2, y + h / 2)
    return pic.result().convert("RGB")


def glyph_python_file(pic, cx, cy):
    """A page with a folded corner, marked "py"."""
    left, top, right, bottom = cx - 8, cy - 11, cx + 8, cy + 11
    fold = 5.5
    pic.polygon([(left, top), (right - fold, top), (right, top + fold), (right, bottom), (left, bottom)], WHITE)
    pic.polygon([(right - fold, top), (right - fold, top + fold), (right, top + fold)], (0xC7, 0xC2, 0xF7))
    pic.text(cx, cy + 3, "py", font("DejaVuSans-Bold.ttf", 9 * SCALE), ACCENT_A)


def glyph_folder(pic, cx, cy):
    left, top, right, bottom = cx - 12, cy - 9, cx + 12, cy + 9
    pic.polygon([(left, top + 2), (left + 2, top), (left + 8, top), (left + 10.5, top + 3),
                 (right - 1, top + 3), (right, top + 4), (right, bottom), (left, bottom)], (0xE4, 0xE1, 0xFC))
    pic.polygon([(left, top + 6), (right, top + 6), (right, bottom - 0.5), (right - 1, bottom),
                 (left + 1, bottom), (left, bottom - 0.5)], WHITE)


def glyph_image(pic, cx, cy):
    left, top, right, bottom = cx - 12, cy - 9.5, cx + 12, cy + 9.5
    pic.rounded((left, top, right, bottom), 3, ACCENT_B, outline=WHITE, line=2)
    pic.polygon([(left + 3, bottom - 3), (left + 10, top + 7), (left + 15, bottom - 7),
                 (left + 17, bottom - 9), (right - 3, bottom - 3)], WHITE)
    pic.ellipse((right - 9, top + 3.5, right - 4.5, top + 8), WHITE)


def draw_build_button(hover):
    x, y, w, h = (tk_pixel(v) for v in BUILD_BUTTON)
    pic = Picture(x, y, w, h, background=WHITE)
    lift = 2 if hover else 0
    body = (x + 12, y + 8 - lift, x + w - 12, y + h - 20 - lift)
    pic.shadow(body, 18, dy=4 + lift, blur=4 + lift / 2, opacity=0.34 if hover else 0.24)
    colours = (ACCENT_A_HOVER, ACCENT_B_HOVER) if hover else (ACCENT_A, ACCENT_B)
    pic.gradient(body, 18, *colours)
    bx0, by0, bx1, by1 = body
    mid_y = (by0 + by1) / 2
    label = font("DejaVuSans-Bold.ttf", 32 * SCALE)
    pic.text(x + w / 2 + 14, mid_y + 1, "Build", label, WHITE)
    glyph_gear(pic, x + w / 2 - 66, mid_y + 1)
    return pic.result().convert("RGB")


def glyph_gear(pic, cx, cy):
    """A cog: the button makes something."""
    teeth = 8
    outer, inner, hole = 15, 11.5, 5
    points = []
    for i in range(teeth * 4):
        angle = 2 * math.pi * i / (teeth * 4)
        r = outer if (i % 4) in (1, 2) else inner
        points.append(pic.point(cx + r * math.cos(angle), cy + r * math.sin(angle)))
    mask = pic.mask()
    draw = ImageDraw.Draw(mask)
    draw.polygon(points, fill=255)
    px, py = pic.point(cx, cy)
    r = hole * SCALE
    draw.ellipse((px - r, py - r, px + r, py + r), fill=0)  # the button shows through
    pic.paint(WHITE, mask)


def draw_mark(size):
    """The Tovrin mark: a package cube on an indigo tile."""
    pic = Picture(0, 0, size, size)
    u = size / 60.0
    pic.gradient((0, 0, size, size), 14 * u, ACCENT_A, ACCENT_B)
    cx, cy = size / 2 - 2 * u, size / 2 + 2.5 * u
    r = 17 * u
    top = [(cx, cy - r), (cx + r * 0.866, cy - r / 2), (cx, cy), (cx - r * 0.866, cy - r / 2)]
    left = [(cx - r * 0.866, cy - r / 2), (cx, cy), (cx, cy + r), (cx - r * 0.866, cy + r / 2)]
    right = [(cx + r * 0.866, cy - r / 2), (cx + r * 0.866, cy + r / 2), (cx, cy + r), (cx, cy)]
    pic.polygon(top, WHITE)
    pic.polygon(left, (0xDD, 0xD9, 0xFB))
    pic.polygon(right, (0xB9, 0xB1, 0xF6))
    # A spark over the corner: the package has just been built.
    spark(pic, cx + 15 * u, cy - 15 * u, 6.5 * u, SPARK)
    spark(pic, cx + 21.5 * u, cy - 5 * u, 2.6 * u, SPARK)
    return pic.result()


def spark(pic, cx, cy, r, colour):
    """A four-pointed star with concave sides."""
    points = []
    for i in range(16):
        angle = math.pi * i / 8
        reach = r if i % 4 == 0 else (r * 0.30 if i % 2 else r * 0.24)
        points.append((cx + reach * math.sin(angle), cy - reach * math.cos(angle)))
    pic.polygon(points, colour)


def draw_logo():
    return draw_mark(LOGO_SIZE)


# ---------------------------------------------------------------- output

def save(image, name):
    """Writes `image` as small as it goes without a visible change."""
    path = os.path.join(OUT_DIR, name)
    exact = exact_palette(image)
    if exact:
        indexed, alpha = exact
        indexed.save(path, optimize=True, **({"transparency": alpha} if alpha else {}))
        return
    reduced = reduced_palette(image)
    (reduced or image).save(path, optimize=True)


def exact_palette(image):
    """`image` as palette indices with no colour lost, if it has at most 256 colours."""
    colours = image.getcolors(256)
    if colours is None:
        return None
    entries = [colour for _, colour in colours]
    index = {colour: i for i, colour in enumerate(entries)}
    indexed = Image.new("P", image.size)
    indexed.putdata([index[pixel] for pixel in image.getdata()])
    indexed.putpalette([channel for colour in entries for channel in colour[:3]])
    alpha = bytes(colour[3] for colour in entries) if image.mode == "RGBA" else None
    return indexed, alpha


def reduced_palette(image):
    """A 256-colour version of `image` when it looks the same, else None."""
    quant = image.quantize(256, method=Image.Quantize.LIBIMAGEQUANT, dither=Image.Dither.NONE)
    back = quant.convert(image.mode)
    if image.mode == "RGBA":  # colour under full transparency does not count
        back, image = back.convert("RGBa"), image.convert("RGBa")
    diff = ImageChops.difference(back, image)
    worst = max(hi for _, hi in diff.getextrema())
    return quant if worst <= 3 else None


def draw_all():
    pictures = {}
    for n in CARDS:
        pictures[f"image_{n}.png"] = draw_card(n)
    pictures["image_9.png"] = draw_logo()
    for n in FIELDS:
        pictures[f"entry_{n}.png"] = draw_entry(n)
    pictures["button_1.png"] = draw_build_button(hover=False)
    pictures["button_hover_1.png"] = draw_build_button(hover=True)
    pictures["button_2.png"] = draw_browse(2, glyph_python_file)
    pictures["button_3.png"] = draw_browse(3, glyph_folder)
    pictures["button_4.png"] = draw_browse(4, glyph_image)
    pictures["icon.png"] = draw_mark(256)
    return pictures


def compose_preview(pictures, hover=False):
    """The form as Tk lays it out, for looking at the design."""
    form = Image.new("RGBA", (1000, 847), WHITE + (255,))

    def put_centred(image, centre):
        form.alpha_composite(image.convert("RGBA"), centred_origin(centre, image.size))

    for n, (centre, _) in CARDS.items():
        put_centred(pictures[f"image_{n}.png"], centre)
    draw = ImageDraw.Draw(form)
    for x, y, words, size in TEXTS:
        draw.text((x, y), words, font=font("DejaVuSans.ttf", size), fill=(0, 0, 0))
    for n, ((x, y, w, h), centre) in FIELDS.items():
        put_centred(pictures[f"entry_{n}.png"], centre)
    samples = {1: "Sample App", 7: "C:/work/app.py", 6: "y"}
    for n, ((x, y, w, h), centre) in FIELDS.items():
        draw.rectangle((x, y, x + w - 1, y + h - 1), fill=ENTRY_FACE)
        if n in samples:
            draw.text((x + 1, y + 3), samples[n], font=font("DejaVuSans.ttf", 25), fill=(0, 7, 22))
    bx, by, bw, bh = (tk_pixel(v) for v in BUILD_BUTTON)
    form.paste(pictures["button_hover_1.png" if hover else "button_1.png"], (bx, by))
    for n, ((x, y, w, h), _) in BROWSE_BUTTONS.items():
        form.paste(pictures[f"button_{n}.png"], (x, y))
    put_centred(pictures["image_9.png"], LOGO_CENTRE)
    return form.convert("RGB")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--preview", metavar="FILE", help="also write a picture of the whole form")
    args = parser.parse_args()
    os.makedirs(OUT_DIR, exist_ok=True)
    pictures = draw_all()
    for name, image in pictures.items():
        save(image, name)
    if args.preview:
        compose_preview(pictures).save(args.preview)
        root, ext = os.path.splitext(args.preview)
        compose_preview(pictures, hover=True).save(root + "-hover" + ext)


if __name__ == "__main__":
    main()
