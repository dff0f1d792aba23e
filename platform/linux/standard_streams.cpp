// A program started without standard input, output or error (closed
// descriptors 0 to 2) would hand those numbers to the next files it opens,
// and a later write to standard error would land in one of them. Each
// missing one is opened on /dev/null.
#include "platform.h"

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

}  // namespace platform
