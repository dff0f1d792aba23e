// Starting Tcl and Tk in an interpreter, the same way in both programs, and
// Tk's event loop.
#pragma once

#include "tcl_interp.h"

namespace tcl {

// Initialises Tcl in `interp`: its script library (the one shipped beside
// the program where there is one) and the system's encoding.
void start_tcl(Interp interp);

// Loads Tk into `interp`, started by start_tcl, which creates its root
// window "." (shown once the event loop runs, unless withdrawn before).
// Whether Tk is linked into the program or loaded from a shared library is
// the build's choice.
void load_tk(Interp interp);

// Runs Tk's event loop until every root window has been destroyed.
void run_event_loop();

}  // namespace tcl
