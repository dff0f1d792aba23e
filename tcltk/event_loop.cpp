// A file of its own: only a program that runs the loop links Tk's symbols
// in, so one that loads Tk as a shared library on demand stays free of it.
#include "toolkit.h"

#include <tk.h>

namespace tcl {

void run_event_loop()
{
    Tk_MainLoop();
}

}  // namespace tcl
