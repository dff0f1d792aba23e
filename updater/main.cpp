// TovrinUpdatingSystem: tells the user when the version announced on the
// project's page differs from the installed one.
#include <exception>
#include <iostream>

#include "platform.h"
#include "updater/update_check.h"

int main()
{
    try {
        platform::open_missing_standard_streams();
        return updater::run_update_check();
    } catch (const std::exception& failure) {
        std::cerr << "TovrinUpdatingSystem: " << failure.what() << '\n';
        return 1;
    }
}
