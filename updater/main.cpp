// TovrinUpdatingSystem: tells the user when the version announced on the
// project's page differs from the installed one.
#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "platform.h"
#include "update_check.h"

namespace {

// An interruption (Ctrl+C) ends the checker as any failure that nothing
// catches does: exit status 1, nothing shown. std::_Exit is safe in a
// signal handler; an open box goes with the process.
void end_on_interrupt(int)
{
    std::_Exit(1);
}

void end_with_status_1_on_interrupt()
{
    // One ignored by whoever started us, as a shell does for a job in the
    // background, stays ignored.
    if (std::signal(SIGINT, end_on_interrupt) == SIG_IGN)
        std::signal(SIGINT, SIG_IGN);
}

}  // namespace

int main()
{
    end_with_status_1_on_interrupt();
    try {
        platform::open_missing_standard_streams();
        return updater::run_update_check();
    } catch (const std::exception& failure) {
        std::cerr << "TovrinUpdatingSystem: " << failure.what() << '\n';
        return 1;
    }
}
