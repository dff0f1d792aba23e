/*
 * Starts a program with posix_spawn and tracks its end for tests. The environment is this
 * process's own with the Launch's changes applied. running() polls without blocking and keeps the
 * status once the child is reaped, because a reaped pid cannot be waited on again. wait_for_exit()
 * and the destructor both build on running().
 */
#include "child_process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

std::vector<std::string> environment_for(const Launch& launch)
{
    // The map keeps one value per name, with the later entry in environ winning, and sorts the
    // result by name; entries without '=' are dropped.
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const auto equals = text.find('=');
        if (equals != std::string::npos)
            variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    // For example, environ HOME=/h with changes {DISPLAY: ":7", HOME: nullopt} yields just
    // DISPLAY=:7.
    for (const auto& [name, value] : launch.environment) {
        if (value)
            variables[name] = *value;
        else
            variables.erase(name);
    }
    std::vector<std::string> result;
    for (const auto& [name, value] : variables)
        result.push_back(name + "=" + value);
    return result;
}

// The pointers point into `texts`, which must outlive them unchanged; the trailing null ends the
// array as exec expects.
std::vector<char*> pointers_to(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

}  // namespace

ChildProcess::ChildProcess(const Launch& launch)
{
    FileActions actions;
    // The child runs the actions in the order added, so a relative stderr_file is opened inside
    // working_directory.
    if (!launch.working_directory.empty())
        posix_spawn_file_actions_addchdir_np(actions.get(), launch.working_directory.c_str());
    if (launch.stderr_file)
        posix_spawn_file_actions_addopen(actions.get(), 2, launch.stderr_file->c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (launch.without_standard_streams) {
        for (int fd = 0; fd <= 2; ++fd)
            posix_spawn_file_actions_addclose(actions.get(), fd);
    }
    std::vector<std::string> argv = launch.argv;
    std::vector<std::string> env = environment_for(launch);
    // posix_spawn takes argv[0] as a path with no PATH search; the temporary pointer arrays live
    // until the call returns.
    const int error = posix_spawn(&pid_, argv.front().c_str(), actions.get(), nullptr,
                                  pointers_to(argv).data(), pointers_to(env).data());
    if (error != 0)
        throw std::runtime_error("cannot start " + argv.front() + ": " + std::strerror(error));
}

ChildProcess::~ChildProcess()
{
    if (running()) {
        ::kill(pid_, SIGKILL);
        wait_for_exit(std::chrono::seconds(5));
    }
}

bool ChildProcess::running()
{
    if (status_)
        return false;
    int raw = 0;
    const pid_t ended = ::waitpid(pid_, &raw, WNOHANG);
    if (ended != pid_)
        return true;
    // An exit code of 3 is stored as 3; death by SIGKILL (9) is stored as -9.
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
    return false;
}

std::optional<int> ChildProcess::wait_for_exit(std::chrono::milliseconds limit)
{
    eventually([this] { return !running(); }, limit);
    return status_;
}
