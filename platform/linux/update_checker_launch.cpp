#include "platform.h"

#include "linux/helpers/detached_process.h"

namespace platform {

void launch_update_checker()
{
    // Relative to the current directory, and started in its own folder.
    start_detached({"./TovrinUpdatingSystem"}, "TovrinUpdatingSystem");
}

}  // namespace platform
