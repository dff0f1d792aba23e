// Starting another program for a test and watching it end.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

struct Launch {
    std::vector<std::string> argv;
    std::filesystem::path working_directory;
    // Variables to set (a value) or remove (nullopt) in the inherited environment.
    std::map<std::string, std::optional<std::string>> environment;
    // Standard error goes here when set; otherwise it is inherited.
    std::optional<std::filesystem::path> stderr_file;
    // Start with standard input, output and error closed.
    bool without_standard_streams = false;
};

class ChildProcess {
public:
    explicit ChildProcess(const Launch& launch);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Kills and reaps the process if it still runs.
    ~ChildProcess();

    pid_t pid() const { return pid_; }
    // The exit status once the process has ended, nothing if it still runs
    // after `limit` (or was killed by a signal: then -signal).
    std::optional<int> wait_for_exit(std::chrono::milliseconds limit);
    bool running();

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// Polls `condition` until it holds or `limit` runs out; returns its last value.
template <typename Condition>
bool eventually(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return condition();
        ::usleep(2000);
    }
    return true;
}
