/*
 * Runs a private Xvfb server and learns its display name. The constructor spawns Xvfb with
 * -displayfd, so the server picks a free display number and writes it to a pipe. The constructor
 * then reads that number back, and the destructor terminates and reaps the server.
 */
#include "private_display.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Xvfb writes the display number it chose to this pipe once it accepts clients.
std::string read_display_number(int fd)
{
    // Reads one byte at a time up to the newline, so "7\n" gives "7". Each byte may take up to 20
    // seconds; end of file or a timeout throws.
    std::string number;
    char c = 0;
    while (true) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 20000) <= 0 || ::read(fd, &c, 1) != 1)
            throw std::runtime_error("Xvfb did not start");
        if (c == '\n')
            return number;
        number += c;
    }
}

}  // namespace

PrivateDisplay::PrivateDisplay()
{
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0)
        throw std::runtime_error("cannot create a pipe");
    std::vector<std::string> argv{"Xvfb", "-displayfd", std::to_string(pipe_fds[1]), "-screen", "0",
                                  "1280x1024x24", "-nolisten", "tcp", "-noreset"};
    std::vector<char*> args;
    for (std::string& arg : argv)
        args.push_back(arg.data());
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // Xvfb inherits the write end. The parent then closes its own copy, so that if Xvfb dies,
    // reading sees end of file instead of waiting out the poll.
    const int error = posix_spawnp(&server_, "Xvfb", &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_fds[1]);
    if (error != 0) {
        ::close(pipe_fds[0]);
        throw std::runtime_error("cannot start Xvfb");
    }
    try {
        name_ = ":" + read_display_number(pipe_fds[0]);
    } catch (...) {
        ::close(pipe_fds[0]);
        ::kill(server_, SIGKILL);
        ::waitpid(server_, nullptr, 0);
        throw;
    }
    ::close(pipe_fds[0]);
}

PrivateDisplay::~PrivateDisplay()
{
    ::kill(server_, SIGTERM);
    ::waitpid(server_, nullptr, 0);
}
