/*
 * Each function builds one Tk command as a list of words and evaluates it through Interp::eval,
 * which throws on failure.
 */
#include "tk_form_commands.h"

void create_photo(tcl::Interp interp, const std::string& name, const std::filesystem::path& file)
{
    interp.eval({"image", "create", "photo", name, "-file", tcl::path(file)});
}

int create_image_item(tcl::Interp interp, const std::string& canvas, double x, double y,
                      const std::string& photo)
{
    const tcl::Obj id = interp.eval({canvas, "create", "image", x, y, "-image", photo});
    // Tk gives the new item's id as the command's result, for example "1". std::stoi reads it and
    // throws if it is not a number.
    return std::stoi(id.str());
}

void place_widget(tcl::Interp interp, const std::string& widget, double x, double y, double width,
                  double height)
{
    interp.eval({"place", widget, "-x", x, "-y", y, "-width", width, "-height", height});
}
