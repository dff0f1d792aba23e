#!/usr/bin/python3
"""Makes the programs' Windows icon from one square RGBA PNG.

    make_icon.py SOURCE.png OUTPUT.ico

The .ico holds the sizes that Explorer, the taskbar and the title bar ask for.
The 256 pixel image is stored as PNG, the smaller ones as 32-bit bitmaps with
an AND mask, the form every Windows version reads.
"""
import io
import struct
import sys

from PIL import Image

SIZES = (16, 24, 32, 48, 64, 128, 256)
PNG_FROM = 256  # smaller images are bitmaps


def scaled(source, size):
    """The source scaled to size x size; colours are scaled premultiplied,
    so that transparent pixels do not bleed into the edges."""
    if source.size == (size, size):
        return source
    return source.convert("RGBa").resize((size, size), Image.Resampling.LANCZOS).convert("RGBA")


def png_bytes(image):
    out = io.BytesIO()
    image.save(out, format="PNG", optimize=True)
    return out.getvalue()


def and_mask(image):
    """1 bit a pixel, set where the pixel is fully transparent; rows bottom-up,
    each padded to 32 bits."""
    width, height = image.size
    row_bytes = (width + 31) // 32 * 4
    alpha = image.getchannel("A").tobytes()
    rows = []
    for y in reversed(range(height)):
        row = bytearray(row_bytes)
        for x in range(width):
            if alpha[y * width + x] == 0:
                row[x // 8] |= 0x80 >> (x % 8)
        rows.append(bytes(row))
    return b"".join(rows)


def bitmap_bytes(image):
    """A BITMAPINFOHEADER (height doubled for the mask), BGRA rows bottom-up,
    then the AND mask."""
    width, height = image.size
    pixels = image.tobytes("raw", "BGRA")
    stride = width * 4
    colour = b"".join(pixels[y * stride:(y + 1) * stride] for y in reversed(range(height)))
    mask = and_mask(image)
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 32, 0,
                         len(colour) + len(mask), 0, 0, 0, 0)
    return header + colour + mask


def icon_bytes(source):
    images = []
    for size in SIZES:
        image = scaled(source, size)
        images.append((size, png_bytes(image) if size >= PNG_FROM else bitmap_bytes(image)))
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries, data = [], []
    for size, payload in images:
        side = size % 256  # 0 means 256
        entries.append(struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(payload), offset))
        data.append(payload)
        offset += len(payload)
    return directory + b"".join(entries) + b"".join(data)


def main(argv):
    if len(argv) != 3:
        sys.exit("usage: make_icon.py SOURCE.png OUTPUT.ico")
    source = Image.open(argv[1]).convert("RGBA")
    if source.width != source.height or source.width < max(SIZES):
        sys.exit(f"{argv[1]}: needs a square image of at least {max(SIZES)} pixels")
    with open(argv[2], "wb") as out:
        out.write(icon_bytes(source))


if __name__ == "__main__":
    main(sys.argv)
