// Other programs started by the tests, ended and reaped by the destructor.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace test_support {

struct ProcessOptions {
    std::optional<std::filesystem::path> working_directory{};
    std::map<std::string, std::optional<std::string>> environment{};  // nothing: removed
    bool capture_output = false;                                     // standard output to a pipe
    bool without_standard_streams = false;                           // 0, 1 and 2 closed
};

class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& argv, const ProcessOptions& options = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // One line of the captured standard output, without its line end.
    std::string read_line();
    // The rest of the captured standard output.
    std::string read_to_end();
    // Waits for the end; returns the exit status (128 + signal when killed).
    int wait();
    // Waits at most `seconds`; nothing when it is still running then.
    std::optional<int> wait_for(double seconds);
    pid_t pid() const { return pid_; }
    // The most memory the running process has held resident so far, in
    // bytes: that of the program it runs now, not of what it ran before.
    long long peak_memory_so_far() const;

private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::optional<int> status_;
};

// Runs a program to its end and gives its exit status.
int run_to_end(const std::vector<std::string>& argv, const ProcessOptions& options = {});

}  // namespace test_support
