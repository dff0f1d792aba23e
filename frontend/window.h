// The root window: starting Tk, the window's own settings, and the form
// drawn on it.
#pragma once

#include "frontend_state.h"
#include "tcl_interp.h"

// Initialises Tcl and Tk in `interp`, which creates the root window (not yet
// shown: that happens once the event loop runs).
void start_tk(tcl::Interp interp);

// Titles, sizes and colours the root window, builds the whole form on it and
// fixes its size.
void build_window(tcl::Interp interp, FrontendState& state);
