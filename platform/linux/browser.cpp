// Opening an address in the default browser: xdg-open, started without a
// shell and left to run on its own.
#include "platform.h"

#include "linux/helpers/detached_process.h"

namespace platform {

void open_in_browser(std::string_view address)
{
    // No opener installed means no browser can be started: not a failure.
    if (const auto opener = find_on_path("xdg-open"))
        start_detached({*opener, std::string(address)});
}

}  // namespace platform
