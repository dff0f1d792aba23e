/*
 * For each field, loads entry_N.png as photo entry_image_N, draws it on the canvas with its item
 * id kept in entry_bg, and then creates the borderless entry widget entry_N and places it over the
 * picture. The table is in field-number order, which sets the creation order and therefore the Tab
 * order.
 */
#include "form_entries.h"

#include "assets.h"
#include "tk_form_commands.h"

#include <array>

namespace {

struct EntryLayout {
    Field field;
    double cx, cy;  // centre of the background picture on the canvas
    double x, y, width, height;  // the entry widget in the window
};

// In creation order, which is number order; each picture sits one pixel
// below its field's centre.
constexpr std::array<EntryLayout, 8> layouts{{
    {Field::product_name, 243.0, 276.5, 43.0, 257.0, 400.0, 37.0},
    {Field::file_version, 243.0, 400.0, 43.0, 381.0, 400.0, 36.0},
    {Field::file_description, 243.0, 537.0, 43.0, 518.0, 400.0, 36.0},
    {Field::author, 243.0, 666.0, 43.0, 646.0, 400.0, 38.0},
    {Field::icon_path, 733.0, 665.5, 548.0, 646.0, 370.0, 37.0},
    {Field::uses_tkinter, 752.0, 274.0, 552.0, 254.0, 400.0, 38.0},
    {Field::python_file, 733.0, 401.5, 548.0, 382.0, 370.0, 37.0},
    {Field::output_folder, 733.0, 535.0, 548.0, 516.0, 370.0, 36.0},
}};

void create_entry(tcl::Interp interp, FrontendState& state, const EntryLayout& at)
{
    const Field field = at.field;
    // number_of gives the field's number, so Field::icon_path loads entry_5.png.
    const std::string picture = "entry_" + std::to_string(number_of(field)) + ".png";
    create_photo(interp, state.entry_image[field], relative_to_assets(state, picture));
    // The picture is drawn around its centre: product_name's entry spans y 257 to 294, a centre of
    // 275.5, and its picture sits at 276.5.
    state.entry_bg[field] = create_image_item(interp, state.canvas, at.cx, at.cy, state.entry_image[field]);
    interp.eval({"entry", state.entry[field],
                 "-font", tcl::Obj::list({"Poppins", -25}),
                 "-bd", 0,
                 "-bg", "#F9F6F6",
                 "-fg", "#000716",
                 "-highlightthickness", 0});
    // The entry is placed in window coordinates, which match the canvas coordinates because the
    // canvas sits at 0,0.
    place_widget(interp, state.entry[field], at.x, at.y, at.width, at.height);
}

}  // namespace

void create_entries(tcl::Interp interp, FrontendState& state)
{
    for (const EntryLayout& layout : layouts)
        create_entry(interp, state, layout);
}
