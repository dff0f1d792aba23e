// Starts a program on the current X display, reports how long it took until
// its first top-level window was mapped, then closes that window the way a
// window manager does and waits for the program to end.
//
//   map_timer <program> [arguments...]    prints: <milliseconds> <exit status>
#include "x_watch.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

int main(int argc, char* argv[])
{
    if (argc < 2 || std::getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr, "usage: DISPLAY=... map_timer program [arguments...]\n");
        return 2;
    }
    XWatch watch(std::getenv("DISPLAY"));
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::perror("map_timer: cannot start the program");
        return 2;
    }
    const auto window = watch.wait_for_mapped_window(std::chrono::seconds(60));
    const auto mapped = std::chrono::steady_clock::now();
    if (window)
        watch.request_close(*window);

    int status = 0;
    waitpid(child, &status, 0);
    const double ms = std::chrono::duration<double, std::milli>(mapped - start).count();
    std::printf("%.1f %d\n", window ? ms : -1.0, WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    return 0;
}
