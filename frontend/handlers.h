// The Tcl commands through which the window reaches the front end's C++
// handlers. Registered before the window exists; the buttons and bindings
// name them and look them up when an event comes.
#pragma once

#include "frontend_state.h"
#include "tcl_interp.h"

void register_handlers(tcl::Interp interp, FrontendState& state);
