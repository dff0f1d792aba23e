// Tk as a shared library of the system (Linux).
#include "toolkit.h"

namespace tcl {

// Tcl's package mechanism loads the library when it is first asked for, so
// a program that never loads Tk never maps it nor the X libraries.
void load_tk(Interp interp)
{
    interp.eval({"package", "require", "Tk"});
}

}  // namespace tcl
