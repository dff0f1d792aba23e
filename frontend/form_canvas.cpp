/*
 * Creates the white 1000 x 847 canvas at the window's top-left corner and draws fixed pictures and
 * texts from constant tables. Each picture N is loaded as photo image_image_N from image_N.png,
 * and its canvas item id is kept in state.image[N]. The ids of the texts are not kept.
 */
#include "form_canvas.h"

#include "assets.h"
#include "tk_form_commands.h"

#include <array>
#include <span>

namespace {

struct Picture {
    int number;  // image_N, drawn from image_N.png
    double x;
    double y;
};

struct Text {
    double x;
    double y;
    const char* text;
    int size;  // negative: pixels
};

constexpr std::array<Picture, 8> background_pictures{{
    {1, 252.0, 275.0},
    {2, 756.0, 275.0},
    {3, 756.0, 401.0},
    {4, 756.0, 536.0},
    {5, 252.0, 401.0},
    {6, 252.0, 536.0},
    {7, 252.0, 666.0},
    {8, 757.0, 665.0},
}};

// Drawn by create_corner_image, the last creator called, so it lies above everything else on the
// canvas.
constexpr Picture corner_picture{9, 47.0, 49.0};

constexpr std::array<Text, 2> headings{{
    {110.0, 30.0, "Tovrin - Corvalent", -30},
    {29.0, 121.0, "Enter details:", -35},
}};

constexpr std::array<Text, 8> labels{{
    {29.0, 191.0, "Product name:", -30},
    {525.0, 318.0, "Python File:", -30},
    {525.0, 456.0, "Output folder:", -30},
    {525.0, 191.0, "Does your program use tkinter? [y/n]", -21},
    {29.0, 318.0, "File Version:", -35},
    {29.0, 456.0, "File Description:", -30},
    {29.0, 591.0, "Author:", -30},
    {525.0, 591.0, "Icon path (optional):", -25},
}};

void draw_picture(tcl::Interp interp, FrontendState& state, const Picture& picture)
{
    // The photo name comes from the state, so picture 3 becomes photo image_image_3, loaded from
    // image_3.png.
    const std::string& photo = state.image_image[picture.number];
    create_photo(interp, photo, relative_to_assets(state, "image_" + std::to_string(picture.number) + ".png"));
    state.image[picture.number] = create_image_item(interp, state.canvas, picture.x, picture.y, photo);
}

void draw_texts(tcl::Interp interp, const FrontendState& state, std::span<const Text> texts)
{
    for (const Text& text : texts) {
        // The nw anchor makes x and y the text's top-left corner. The font is a list, so the
        // two-word family stays one element, as in {{Poppins Medium} -30}.
        interp.eval({state.canvas, "create", "text", text.x, text.y,
                     "-anchor", "nw",
                     "-text", text.text,
                     "-fill", "#000000",
                     "-font", tcl::Obj::list({"Poppins Medium", text.size})});
    }
}

}  // namespace

void create_canvas(tcl::Interp interp, FrontendState& state)
{
    interp.eval({"canvas", state.canvas,
                 "-bg", "#FFFFFF",
                 "-height", 847,
                 "-width", 1000,
                 "-bd", 0,
                 "-highlightthickness", 0,
                 "-relief", "ridge"});
    // With only -x and -y given, place keeps the canvas at its requested 1000 x 847 size.
    interp.eval({"place", state.canvas, "-x", 0, "-y", 0});
}

void create_background_images(tcl::Interp interp, FrontendState& state)
{
    for (const Picture& picture : background_pictures)
        draw_picture(interp, state, picture);
}

void create_headings(tcl::Interp interp, const FrontendState& state)
{
    draw_texts(interp, state, headings);
}

void create_labels(tcl::Interp interp, const FrontendState& state)
{
    draw_texts(interp, state, labels);
}

void create_corner_image(tcl::Interp interp, FrontendState& state)
{
    draw_picture(interp, state, corner_picture);
}
