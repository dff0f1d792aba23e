#include "platform.h"

namespace platform {

// The kernel names the running executable, links resolved.
std::filesystem::path program_folder()
{
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

}  // namespace platform
