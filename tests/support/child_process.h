// Another program started by a test, with the arguments, environment,
// working directory and standard streams that the test chooses; waited for,
// and ended with the test. linux/ and windows/ hold each system's half.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test_support {

// A standard stream of the child: this process's own (the default), none at
// all (a closed descriptor; on Windows no handle), a file (read for input,
// created afresh for output and error), or, for output only, a pipe that the
// test reads with read_line() and read_to_end().
struct Stream {
    enum Kind { inherited, none, file, pipe };
    Kind kind = inherited;
    std::filesystem::path path{};

    static Stream missing() { return {none}; }
    static Stream in_file(std::filesystem::path path) { return {file, std::move(path)}; }
    static Stream read_by_test() { return {pipe}; }
};

struct ChildOptions {
    std::filesystem::path working_directory{};                        // empty: this process's
    std::map<std::string, std::optional<std::string>> environment{};  // set, or removed for nothing
    Stream input{};
    Stream output{};
    Stream error{};
};

class ChildProcess {
public:
    // Starts argv[0], looked for on PATH when it names no folder, with
    // `argv` as its arguments (as UTF-8) and this process's environment
    // changed as `options` says. On Linux the child also ends when this
    // process does, killed or not, so that no server or display outlives a
    // test; a program that is not found there ends the child at once with a
    // failing status. Throws when the child cannot be started.
    explicit ChildProcess(const std::vector<std::string>& argv, const ChildOptions& options = {});
    // Ends the child if it still runs, and reaps it.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    int pid() const;
    bool running();
    // The exit status once the child has ended (on Linux 128 + the signal
    // that ended it), nothing while it still runs after `limit`.
    std::optional<int> wait_for(std::chrono::milliseconds limit);
    // The exit status; throws when the child runs on beyond the tests' patience.
    int wait();
    // Ends the child at once.
    void kill();

    // One line of its standard output (given Stream::read_by_test()),
    // without the line end; what is left at the end of the output.
    std::string read_line();
    // The rest of its standard output.
    std::string read_to_end();

private:
    // Reads what there is of the standard output read by the test, waiting
    // for it at most as long as the tests' patience; 0 at its end.
    std::size_t read_some(char* buffer, std::size_t size);

    struct Process;  // each system's own
    std::unique_ptr<Process> process_;
    std::string program_;
    std::optional<int> status_;
};

// Runs a program to its end; gives its exit status.
int run_to_end(const std::vector<std::string>& argv, const ChildOptions& options = {});

}  // namespace test_support
