// The eight input fields: a picture on the canvas as each field's
// background, and a borderless entry widget placed over it.
#pragma once

#include "frontend_state.h"
#include "tcl_interp.h"

void create_entries(tcl::Interp interp, FrontendState& state);
