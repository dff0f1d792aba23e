// Handlers called by a button's command get no arguments of their own.
#pragma once

#include "tcl_interp.h"

// Throws the usual "wrong # args" error when the command got any argument.
void require_no_arguments(tcl::Args args);
