// The browse buttons' handlers: each asks for one path with a standard Tk
// dialog and puts the answer, as the dialog gives it, into its field.
#pragma once

#include "frontend_state.h"
#include "tcl_interp.h"

// The Python program (python_file); also keeps the stem of its name.
void select_py_file(FrontendState& state, tcl::Interp interp, tcl::Args args);
// The output folder (output_folder).
void select_folder(FrontendState& state, tcl::Interp interp, tcl::Args args);
// The optional icon file (icon_path).
void select_ico_file(FrontendState& state, tcl::Interp interp, tcl::Args args);
