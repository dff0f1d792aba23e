#include "platform.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

bool is_open(int fd)
{
    return ::fcntl(fd, F_GETFD) != -1 || errno != EBADF;
}

// Runs in the forked child only, so it keeps to calls that are safe there.
[[noreturn]] void run_update_checker_detached()
{
    // A second child, orphaned at once, is reaped by init: the front end
    // never waits for the checker and leaves no zombie behind.
    ::setsid();
    if (::fork() != 0)
        ::_exit(0);
    if (::chdir("TovrinUpdatingSystem") == 0) {
        char program[] = "./TovrinUpdatingSystem";
        char* const argv[] = {program, nullptr};
        ::execv(program, argv);
    }
    ::_exit(127);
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
    const pid_t child = ::fork();
    if (child == 0)
        run_update_checker_detached();
    if (child > 0) {
        while (::waitpid(child, nullptr, 0) == -1 && errno == EINTR) {
        }
    }
}

void make_process_dpi_aware()
{
    // X11 reports real pixels already; there is nothing to switch on.
}

}  // namespace platform
