#include "platform.h"

#include <system_error>

namespace platform {

// Tcl and Tk are linked in; their script libraries ship in a folder "lib"
// beside Tovrin.exe, which the update checker, one folder down, shares.
std::optional<std::filesystem::path> bundled_script_library()
{
    const std::filesystem::path folder = program_folder();
    for (const std::filesystem::path& candidate : {folder / "lib", folder.parent_path() / "lib"}) {
        std::error_code unreadable;
        if (std::filesystem::is_regular_file(candidate / "tcl8.6" / "init.tcl", unreadable))
            return candidate;
    }
    return std::nullopt;
}

}  // namespace platform
