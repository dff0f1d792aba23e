// Starts a program on the current X display, reports how long it took until
// its top-level window with the given title was mapped, then closes that
// window the way a window manager does and waits for the program to end.
// Windows of other titles (another program's message box, say) are left
// alone. Every wait is bounded: a program that shows no such window, or does
// not end once it is closed, is killed with everything it started.
//
//   map_timer <title> <program> [arguments...]
//   prints: <milliseconds, or -1 without the window> <exit status, or -1 when killed>
#include <X11/Xlib.h>

#include "x_watch.h"

#include "child_process.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// A window can go between being listed and being asked for its title.
int ignore_x_errors(Display*, XErrorEvent*)
{
    return 0;
}

std::optional<Window> wait_for_window(XWatch& watch, const std::string& title, std::chrono::milliseconds limit)
{
    std::optional<Window> found;
    eventually(
        [&] {
            for (const Window window : watch.mapped_windows()) {
                if (watch.title_of(window) == title) {
                    found = window;
                    return true;
                }
            }
            return false;
        },
        limit);
    return found;
}

// The exit status, or nothing when the program (in a process group of its
// own) was still running after `limit` and has been killed with its group.
std::optional<int> wait_or_kill(pid_t child, std::chrono::milliseconds limit)
{
    int status = 0;
    if (!eventually([&] { return ::waitpid(child, &status, WNOHANG) == child; }, limit)) {
        ::kill(-child, SIGKILL);
        ::waitpid(child, &status, 0);
        return std::nullopt;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3 || std::getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr, "usage: DISPLAY=... map_timer title program [arguments...]\n");
        return 2;
    }
    const std::string title = argv[1];
    XSetErrorHandler(ignore_x_errors);
    XWatch watch(std::getenv("DISPLAY"));

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[2], nullptr, &attributes, argv + 2, environ);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) {
        std::fprintf(stderr, "map_timer: cannot start %s\n", argv[2]);
        return 2;
    }
    const std::optional<Window> window = wait_for_window(watch, title, 60s);
    const auto mapped = std::chrono::steady_clock::now();
    if (window)
        watch.request_close(*window);
    const std::optional<int> status = wait_or_kill(child, window ? 30s : 0s);

    if (window)
        std::printf("%.1f", std::chrono::duration<double, std::milli>(mapped - start).count());
    else
        std::printf("-1");
    std::printf(" %d\n", status.value_or(-1));
    return 0;
}
