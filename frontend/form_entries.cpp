#include "form_entries.h"

#include "assets.h"
#include "tk_form_commands.h"

#include <array>

namespace {

struct EntryLayout {
    double cx, cy;  // centre of the background picture on the canvas
    double x, y, width, height;  // the entry widget in the window
};

// entry_1 .. entry_8; each picture sits one pixel below its field's centre.
constexpr std::array<EntryLayout, 8> layouts{{
    {243.0, 276.5, 43.0, 257.0, 400.0, 37.0},
    {243.0, 400.0, 43.0, 381.0, 400.0, 36.0},
    {243.0, 537.0, 43.0, 518.0, 400.0, 36.0},
    {243.0, 666.0, 43.0, 646.0, 400.0, 38.0},
    {733.0, 665.5, 548.0, 646.0, 370.0, 37.0},
    {752.0, 274.0, 552.0, 254.0, 400.0, 38.0},
    {733.0, 401.5, 548.0, 382.0, 370.0, 37.0},
    {733.0, 535.0, 548.0, 516.0, 370.0, 36.0},
}};

void create_entry(tcl::Interp interp, FrontendState& state, std::size_t n, const EntryLayout& at)
{
    create_photo(interp, state.entry_image[n], relative_to_assets(state, "entry_" + std::to_string(n) + ".png"));
    state.entry_bg[n] = create_image_item(interp, state.canvas, at.cx, at.cy, state.entry_image[n]);
    interp.eval({"entry", state.entry[n],
                 "-font", tcl::Obj::list({"Poppins", -25}),
                 "-bd", 0,
                 "-bg", "#F9F6F6",
                 "-fg", "#000716",
                 "-highlightthickness", 0});
    place_widget(interp, state.entry[n], at.x, at.y, at.width, at.height);
}

}  // namespace

void create_entries(tcl::Interp interp, FrontendState& state)
{
    for (std::size_t n = 1; n <= layouts.size(); ++n)
        create_entry(interp, state, n, layouts[n - 1]);
}
