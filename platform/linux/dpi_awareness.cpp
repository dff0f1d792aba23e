#include "platform.h"

namespace platform {

void make_process_dpi_aware()
{
    // X11 reports real pixels already; there is nothing to switch on.
}

}  // namespace platform
