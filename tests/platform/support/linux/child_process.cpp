/*
 * Starts a program with posix_spawn, giving it a file or a closed descriptor on each of 0, 1 and 2
 * and optionally another current directory. It then polls for its end, kills and reaps it when a
 * minute runs out, and turns its end into an exit code or an exception.
 */
#include "child_process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>

#include "test_files.h"

// posix_spawn takes the environment explicitly; passing this one gives the child the test's own.
extern char** environ;

namespace {

class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

    // The file on descriptor `fd` in the child, or that descriptor closed.
    void give(int fd, const std::optional<std::filesystem::path>& path, int flags)
    {
        // The mode 0644 counts only when O_CREAT makes a new file.
        if (path)
            posix_spawn_file_actions_addopen(&actions_, fd, path->c_str(), flags, 0644);
        else
            posix_spawn_file_actions_addclose(&actions_, fd);
    }

private:
    posix_spawn_file_actions_t actions_;
};

}  // namespace

int run_child(const std::filesystem::path& program, const std::vector<std::string>& arguments,
              const StandardFiles& files, const std::filesystem::path& folder)
{
    FileActions actions;
    // This runs in the child before exec, so a relative program path is looked up from `folder`.
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(actions.get(), folder.c_str());
    actions.give(0, files.input, O_RDONLY);
    actions.give(1, files.output, O_WRONLY | O_CREAT | O_TRUNC);
    actions.give(2, files.error, O_WRONLY | O_CREAT | O_TRUNC);
    std::vector<std::string> texts{program.string()};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // argv points into texts, which must stay alive and unchanged until posix_spawn returns;
    // nullptr ends the list.
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int error = posix_spawn(&child, texts.front().c_str(), actions.get(), nullptr, argv.data(), environ);
    // posix_spawn returns the error number rather than setting errno.
    if (error != 0)
        throw std::runtime_error("cannot start " + texts.front() + ": " + std::strerror(error));
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child runs and its pid once it has ended.
    const bool ended = within(60, [&] { return ::waitpid(child, &status, WNOHANG) == child; });
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        throw std::runtime_error(texts.front() + " did not end");
    }
    // A child killed by a signal has no exit code; SIGKILL, for example, reports signal 9.
    if (!WIFEXITED(status))
        throw std::runtime_error(texts.front() + " was ended by signal " + std::to_string(WTERMSIG(status)));
    return WEXITSTATUS(status);
}
