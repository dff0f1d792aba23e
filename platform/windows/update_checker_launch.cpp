#include "platform.h"

#include <cstdlib>

namespace platform {

void launch_update_checker()
{
    // The command interpreter returns as soon as start has launched the
    // checker; its status tells nothing worth acting on.
    static_cast<void>(std::system("cd TovrinUpdatingSystem && start ./TovrinUpdatingSystem.exe"));
}

}  // namespace platform
