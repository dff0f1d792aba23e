// The root window: its own settings and the form drawn on it.
#pragma once

#include "frontend_state.h"
#include "tcl_interp.h"

// Titles, sizes and colours the root window, builds the whole form on it and
// fixes its size.
void build_window(tcl::Interp interp, FrontendState& state);
