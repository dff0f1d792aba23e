#include "window.h"

#include "assets.h"
#include "form.h"
#include "tk_form_commands.h"

// Sets up the root window step by step: title, default icon, size and background, then the form.
// Resizing is forbidden last.
void build_window(tcl::Interp interp, FrontendState& state)
{
    interp.eval({"wm", "title", state.window, "Tovrin"});
    create_photo(interp, state.icon_image, relative_to_assets(state, "icon.png"));
    interp.eval({"wm", "iconphoto", state.window, "-default", state.icon_image});
    interp.eval({"wm", "geometry", state.window, "1000x847"});
    interp.eval({state.window, "configure", "-bg", "#FFFFFF"});
    build_form(interp, state);
    // The two false values forbid resizing in width and in height.
    interp.eval({"wm", "resizable", state.window, tcl::Obj::boolean(false), tcl::Obj::boolean(false)});
}
