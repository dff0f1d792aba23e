// Opening an address in the default browser: xdg-open, started without a
// shell and left to run on its own.
#include "platform.h"

#include <cerrno>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

void open_in_browser(std::string_view address)
{
    // Everything the child needs is prepared before fork: after it, only
    // async-signal-safe calls are allowed.
    std::string program = "xdg-open";
    std::string argument(address);
    char* const argv[] = {program.data(), argument.data(), nullptr};

    // The intermediate child starts xdg-open and exits at once, so that
    // xdg-open (and the browser) belongs to init: nothing to wait for and
    // no zombie left behind.
    const pid_t child = fork();
    if (child < 0)
        return;  // no browser can be started; that is not reported
    if (child == 0) {
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            setsid();
            execvp(argv[0], argv);
            _exit(127);
        }
        _exit(0);
    }
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace platform
