// An X server of the test's own (Xvfb), so that windows, pointer and
// keyboard of one test never meet those of tests running beside it.
// DISPLAY names it while this object lives.
#pragma once

#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

class PrivateDisplay {
public:
    PrivateDisplay()
    {
        int ready[2];
        if (::pipe(ready) != 0)
            throw std::runtime_error("cannot make a pipe for Xvfb");
        const std::string fd = std::to_string(ready[1]);
        const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                              nullptr};
        const int spawned = ::posix_spawnp(&server_, "Xvfb", nullptr, nullptr, const_cast<char**>(argv), environ);
        ::close(ready[1]);
        if (spawned != 0) {
            ::close(ready[0]);
            throw std::runtime_error("cannot start Xvfb");
        }
        // Xvfb writes its display number once it accepts clients.
        std::string number;
        char c = 0;
        while (::read(ready[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(ready[0]);
        if (number.empty()) {
            stop();
            throw std::runtime_error("Xvfb did not start");
        }
        if (const char* display = std::getenv("DISPLAY"))
            saved_ = display;
        setenv("DISPLAY", (":" + number).c_str(), 1);
    }
    ~PrivateDisplay()
    {
        stop();
        setenv("DISPLAY", saved_.c_str(), 1);
    }
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

private:
    void stop()
    {
        ::kill(server_, SIGTERM);
        ::waitpid(server_, nullptr, 0);
    }

    pid_t server_ = 0;
    std::string saved_;
};
