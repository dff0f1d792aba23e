// The form on the root window, created in a fixed order: the order is the
// stacking of the canvas items and the keyboard focus order of the widgets.
#pragma once

#include "frontend_state.h"
#include "tcl_interp.h"

void build_form(tcl::Interp interp, FrontendState& state);
