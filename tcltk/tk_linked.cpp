// Tk linked into the program (the static Windows build).
#include "toolkit.h"

#include <tk.h>

namespace tcl {

// Announced to Tcl as the static package it is: the package index beside
// the script library names a Tk library file, which does not exist here.
void load_tk(Interp interp)
{
    Tcl_StaticPackage(nullptr, "Tk", Tk_Init, Tk_SafeInit);
    interp.eval({"load", "", "Tk"});
}

}  // namespace tcl
