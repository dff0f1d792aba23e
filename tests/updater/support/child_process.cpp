/*
 * Starts a program through posix_spawnp behind setpriv, so that the kernel sends it SIGTERM when
 * the test process dies, with the current environment plus the requested changes. When
 * capture_output is set, its standard output goes into a pipe whose read end, output_, feeds
 * read_line and read_to_end; otherwise output_ stays -1. The exit status is reaped once, by wait
 * or wait_for, and cached in status_, so later calls and the destructor never reap twice. The
 * destructor sends SIGTERM to a child that has not been reaped yet and waits for it.
 */
#include "child_process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The calling process's environment: a null-terminated array of "NAME=value" strings, copied by
// environment_with.
extern char** environ;

namespace test_support {
namespace {

// Keeps each current entry whose name is not a key of changes, then appends each change that has a
// value, so a change without one removes the variable. Example: {LC_ALL: "C.UTF-8", DISPLAY:
// nothing} drops any inherited LC_ALL and DISPLAY and adds "LC_ALL=C.UTF-8".
std::vector<std::string> environment_with(const std::map<std::string, std::optional<std::string>>& changes)
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        // An entry without '=' makes find return npos, so substr takes the whole text as its name.
        if (!changes.contains(text.substr(0, text.find('='))))
            result.push_back(text);
    }
    for (const auto& [name, value] : changes)
        if (value)
            result.push_back(name + "=" + *value);
    return result;
}

// Points into the strings' own buffers and ends with the null that argv and envp need, so texts
// must stay alive and unresized while the pointers are used.
std::vector<char*> pointers_to(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (auto& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

int exit_status(int wait_status)
{
    // A normal exit gives its code; a signal gives 128 plus its number, e.g. SIGTERM (15) gives
    // 143, as shells report it.
    return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const ProcessOptions& options)
{
    // Ended with the test even when the test itself is killed (a timeout):
    // no server or display outlives it.
    std::vector<std::string> arguments = {"setpriv", "--pdeathsig", "TERM", "--"};
    // The program comes after "--", so setpriv does not read its arguments as its own options.
    arguments.insert(arguments.end(), argv.begin(), argv.end());
    std::vector<std::string> environment = environment_with(options.environment);
    auto argument_pointers = pointers_to(arguments);
    auto environment_pointers = pointers_to(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Stays -1 without capture, which leaves output_ at -1 as well.
    int pipe_ends[2] = {-1, -1};
    if (options.capture_output) {
        // O_CLOEXEC keeps both ends out of the spawned program; the dup2 copy on descriptor 1 does
        // not carry the flag, so only that copy survives the exec.
        if (pipe2(pipe_ends, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 1);
    }
    // File actions run in the order they were added, so with capture_output this also closes the
    // pipe copy just placed on 1.
    if (options.without_standard_streams)
        for (int fd = 0; fd < 3; ++fd)
            posix_spawn_file_actions_addclose(&actions, fd);
    if (options.working_directory)
        posix_spawn_file_actions_addchdir_np(&actions, options.working_directory->c_str());
    // posix_spawnp returns an error number instead of setting errno. It starts setpriv, so a
    // target program that cannot run shows up later as setpriv's exit status, not here.
    const int error = posix_spawnp(&pid_, argument_pointers[0], &actions, nullptr, argument_pointers.data(),
                                   environment_pointers.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed, or reads would never see end of file after the child
    // ends.
    if (options.capture_output) {
        close(pipe_ends[1]);
        output_ = pipe_ends[0];
    }
    if (error != 0) {
        if (output_ >= 0)
            close(output_);
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
    }
}

// An unreaped child is ended and reaped here, so no zombie or stray process outlives the object.
ChildProcess::~ChildProcess()
{
    if (!status_) {
        kill(pid_, SIGTERM);
        wait();
    }
    if (output_ >= 0)
        close(output_);
}

// Reads one byte at a time so that nothing past the newline leaves the pipe and later reads still
// get it. End of file, a read error, or output_ of -1 (EBADF) returns what was gathered, possibly
// empty.
std::string ChildProcess::read_line()
{
    std::string line;
    char c = 0;
    while (true) {
        const ssize_t got = read(output_, &c, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || c == '\n')
            return line;
        line += c;
    }
}

// Returns only at end of file, which comes once every holder of the pipe's write end, the child
// included, has closed it.
std::string ChildProcess::read_to_end()
{
    std::string text;
    char buffer[4096];
    while (true) {
        const ssize_t got = read(output_, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

// Blocks until the child ends and retries after EINTR; the status is cached, so a second call
// returns at once.
int ChildProcess::wait()
{
    if (!status_) {
        int raw = 0;
        while (waitpid(pid_, &raw, 0) < 0)
            if (errno != EINTR)
                throw std::runtime_error("waitpid failed");
        status_ = exit_status(raw);
    }
    return *status_;
}

// Polls with WNOHANG every 20 ms until the deadline, e.g. about 50 polls for 1.0 seconds. A
// waitpid result other than pid_ (0 while running, -1 on failure) falls through to the deadline
// check.
std::optional<int> ChildProcess::wait_for(double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!status_) {
        int raw = 0;
        if (waitpid(pid_, &raw, WNOHANG) == pid_)
            status_ = exit_status(raw);
        else if (std::chrono::steady_clock::now() > deadline)
            return std::nullopt;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return status_;
}

// From "VmHWM:\t  1234 kB", substr(6) leaves "\t  1234 kB"; stoll skips the blanks and stops at "
// kB", giving 1234, times 1024 = 1263616 bytes. Throws when the file or the line is missing.
long long ChildProcess::peak_memory_so_far() const
{
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stoll(line.substr(6)) * 1024;  // "VmHWM:	  1234 kB"
    throw std::runtime_error("the peak memory of process " + std::to_string(pid_) + " is not known");
}

// The destructor finds status_ set after wait, so it neither signals nor reaps again.
int run_to_end(const std::vector<std::string>& argv, const ProcessOptions& options)
{
    ChildProcess child(argv, options);
    return child.wait();
}

}  // namespace test_support
