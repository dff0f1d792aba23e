#include "toolkit.h"

#include "dstring.h"
#include "platform.h"

namespace tcl {
namespace {

// Where the script library is found only once Tcl is up, Tcl could not load
// the system's encoding at start; it can now.
void use_system_encoding(Interp interp)
{
    DString name;
    interp.check(Tcl_SetSystemEncoding(interp.raw(), Tcl_GetEncodingNameFromEnvironment(name.get())));
}

}  // namespace

void start_tcl(Interp interp)
{
    // Set as variables, not in the environment, which every child process
    // (the update checker, the batch file, the compiler) would inherit.
    if (const auto library = platform::bundled_script_library()) {
        interp.set_global("tcl_library", path(*library / "tcl8.6"));
        interp.set_global("tk_library", path(*library / "tk8.6"));
    }
    interp.check(Tcl_Init(interp.raw()));
    use_system_encoding(interp);
}

}  // namespace tcl
