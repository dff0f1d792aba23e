#include "startup.h"

#include "assets.h"
#include "background_errors.h"
#include "frontend_state.h"
#include "handlers.h"
#include "platform.h"
#include "tcl_interp.h"
#include "toolkit.h"
#include "window.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

namespace {

void report_startup_failure(const std::exception& failure)
{
    std::string line = failure.what();
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::fprintf(stderr, "Tovrin: start-up failed: %s\n", line.c_str());
}

int run_after_launch(const char* argv0)
{
    // The state outlives the interpreter, whose commands point into it.
    FrontendState state;
    tcl::find_executable(argv0);
    tcl::OwnedInterp interp;
    report_background_errors_on_stderr(interp);
    // Handlers exist before the window; buttons find them by name when pressed.
    register_handlers(interp, state);

    platform::make_process_dpi_aware();
    fix_folders(state, platform::program_folder());
    tcl::start_tcl(interp);
    tcl::load_tk(interp);
    build_window(interp, state);

    tcl::run_event_loop();
    return 0;
}

}  // namespace

int run_frontend(const char* argv0)
{
    // First of all, so that the checker runs even when the rest fails.
    platform::launch_update_checker();
    try {
        return run_after_launch(argv0);
    } catch (const std::exception& failure) {
        report_startup_failure(failure);
        return 1;
    }
}
