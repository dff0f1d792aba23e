// The browse buttons' handlers: each asks for one path with a standard Tk
// dialog and puts the answer, as the dialog gives it, into its field.
#pragma once

#include "frontend_state.h"
#include "tcl_interp.h"

// The Python program (entry_7); also keeps the stem of its name.
void select_py_file(FrontendState& state, tcl::Interp interp, tcl::Args args);
// The output folder (entry_8).
void select_folder(FrontendState& state, tcl::Interp interp, tcl::Args args);
// The optional icon file (entry_5).
void select_ico_file(FrontendState& state, tcl::Interp interp, tcl::Args args);
