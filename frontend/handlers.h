// The Tcl commands through which the window reaches the front end's C++
// handlers: every command that a button or binding of the form names is
// registered here, before the window exists; Tk looks them up by name when
// an event comes.
#pragma once

#include "frontend_state.h"
#include "tcl_interp.h"

void register_handlers(tcl::Interp interp, FrontendState& state);
