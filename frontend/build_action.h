// The build button's handler: checks the form, writes Build.bat into the
// output folder and offers to run it.
#pragma once

#include "frontend_state.h"
#include "tcl_interp.h"

void build(FrontendState& state, tcl::Interp interp, tcl::Args args);
