// The four picture buttons: the build button, which shows a second picture
// while the pointer is over it, and the three browse buttons.
#pragma once

#include "frontend_state.h"
#include "tcl_interp.h"

void create_build_button(tcl::Interp interp, FrontendState& state);
void create_browse_buttons(tcl::Interp interp, FrontendState& state);

// Event handlers of the build button's <Enter> and <Leave> bindings; the
// one argument (the event) is not looked at.
void button_1_hover(FrontendState& state, tcl::Interp interp, tcl::Args args);
void button_1_leave(FrontendState& state, tcl::Interp interp, tcl::Args args);
