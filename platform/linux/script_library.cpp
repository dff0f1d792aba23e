#include "platform.h"

namespace platform {

// Debian's Tcl and Tk find their script libraries in the system's folders.
std::optional<std::filesystem::path> bundled_script_library()
{
    return std::nullopt;
}

}  // namespace platform
