/*
 * Registers each handler under its Tcl name with the single FrontendState as client data, so all
 * handlers read and change the same state.
 */
#include "handlers.h"

#include "browse_handlers.h"
#include "build_action.h"
#include "form_buttons.h"

void register_handlers(tcl::Interp interp, FrontendState& state)
{
    interp.create_command<FrontendState, button_1_hover>("button_1_hover", state);
    interp.create_command<FrontendState, button_1_leave>("button_1_leave", state);
    interp.create_command<FrontendState, select_py_file>("select_py_file", state);
    interp.create_command<FrontendState, select_folder>("select_folder", state);
    interp.create_command<FrontendState, select_ico_file>("select_ico_file", state);
    // These names must match the -command strings in the button layout table and the names in the
    // bindings.
    interp.create_command<FrontendState, build>("build", state);
}
