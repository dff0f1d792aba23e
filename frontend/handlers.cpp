#include "handlers.h"

#include "form_buttons.h"

void register_handlers(tcl::Interp interp, FrontendState& state)
{
    interp.create_command<FrontendState, button_1_hover>("button_1_hover", state);
    interp.create_command<FrontendState, button_1_leave>("button_1_leave", state);
}
