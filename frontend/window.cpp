#include "window.h"

#include "assets.h"
#include "form.h"
#include "platform.h"
#include "tk_form_commands.h"

#include <tk.h>

void start_tk(tcl::Interp interp)
{
    if (const auto library = platform::bundled_script_library()) {
        interp.set_global("tcl_library", tcl::path(*library / "tcl8.6"));
        interp.set_global("tk_library", tcl::path(*library / "tk8.6"));
    }
    interp.check(Tcl_Init(interp.raw()));
    // Where the script library is found only once Tcl is up, Tcl could not
    // load the system's encoding at start; it can now.
    Tcl_DString encoding;
    const int status = Tcl_SetSystemEncoding(interp.raw(), Tcl_GetEncodingNameFromEnvironment(&encoding));
    Tcl_DStringFree(&encoding);
    interp.check(status);
    interp.check(Tk_Init(interp.raw()));
}

void build_window(tcl::Interp interp, FrontendState& state)
{
    interp.eval({"wm", "title", state.window, "Tovrin"});
    create_photo(interp, state.icon_image, relative_to_assets(state, "icon.png"));
    interp.eval({"wm", "iconphoto", state.window, "-default", state.icon_image});
    interp.eval({"wm", "geometry", state.window, "1000x847"});
    interp.eval({state.window, "configure", "-bg", "#FFFFFF"});
    build_form(interp, state);
    interp.eval({"wm", "resizable", state.window, tcl::Obj::boolean(false), tcl::Obj::boolean(false)});
}
