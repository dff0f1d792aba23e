#include "platform.h"

#include "linux/detached_process.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

bool is_open(int fd)
{
    return ::fcntl(fd, F_GETFD) != -1 || errno != EBADF;
}

}  // namespace

void open_missing_standard_streams()
{
    // Descriptors are handed out lowest first, so each open() below fills
    // exactly the gap being checked.
    for (int fd = 0; fd <= 2; ++fd) {
        if (is_open(fd))
            continue;
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

std::filesystem::path program_folder()
{
    return std::filesystem::canonical("/proc/self/exe").parent_path();
}

void launch_update_checker()
{
    // Relative to the current directory, and started in its own folder.
    start_detached({"./TovrinUpdatingSystem"}, "TovrinUpdatingSystem");
}

void make_process_dpi_aware()
{
    // X11 reports real pixels already; there is nothing to switch on.
}

}  // namespace platform
