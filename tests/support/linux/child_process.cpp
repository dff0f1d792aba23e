/*
 * Starts children with posix_spawn, through setpriv so that they die with this process. The
 * environment and the stream file actions are built first. Process owns the pid and the test's end
 * of the output pipe. running() reaps with WNOHANG and keeps the status in status_. wait_for, kill
 * and the destructor all go through running(), since a reaped pid cannot be waited for again.
 * read_some reads the pipe, using poll to give up after patience.
 */
#include "child_process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#include "eventually.h"

// This process's environment, read by environment_with.
extern char** environ;

namespace test_support {

struct ChildProcess::Process {
    pid_t pid = -1;
    // Stays -1 unless the output is Stream::pipe; read_some checks this.
    int output = -1;  // the test's end of the pipe of a standard output read by the test

    Process() = default;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process()
    {
        // Only the test's end is kept; the child's end is closed right after the spawn.
        if (output >= 0)
            ::close(output);
    }
};

namespace {

// Keeps each inherited entry whose name (the text before the first '=') is not in changes, then
// adds the changes that have a value. For example, {HOME: "/x", LANG: nothing} drops both HOME and
// LANG and adds only "HOME=/x".
std::vector<std::string> environment_with(const std::map<std::string, std::optional<std::string>>& changes)
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (!changes.contains(text.substr(0, text.find('='))))
            result.push_back(text);
    }
    for (const auto& [name, value] : changes) {
        if (value)
            result.push_back(name + "=" + *value);
    }
    return result;
}

// The pointers point into `texts`, which must stay alive and unchanged while they are used; the
// final nullptr ends the list, as posix_spawn requires.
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
    // The child performs the file actions in the order they are added, before the program runs.
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    const posix_spawn_file_actions_t* get() const { return &actions_; }

    void change_directory(const std::filesystem::path& folder)
    {
        // Added before the streams in the constructor, so a relative stream path is opened inside
        // the new folder.
        posix_spawn_file_actions_addchdir_np(&actions_, folder.c_str());
    }
    // Descriptor `fd` of the child as `stream` says; `pipe_end` is the
    // child's end of the pipe for a stream read by the test.
    void give(int fd, const Stream& stream, int pipe_end)
    {
        switch (stream.kind) {
        case Stream::inherited:
            break;
        case Stream::none:
            posix_spawn_file_actions_addclose(&actions_, fd);
            break;
        case Stream::file:
            posix_spawn_file_actions_addopen(&actions_, fd, stream.path.c_str(),
                                             fd == 0 ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC, 0644);
            break;
        case Stream::pipe:
            // The copy made by dup2 does not carry close-on-exec, so the child keeps the pipe as
            // this descriptor only.
            posix_spawn_file_actions_adddup2(&actions_, pipe_end, fd);
            break;
        }
    }

private:
    posix_spawn_file_actions_t actions_;
};

int exit_status(int wait_status)
{
    // For example, exit(3) gives 3, SIGKILL (9) gives 137 and SIGTERM (15) gives 143.
    return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const ChildOptions& options)
    : process_(std::make_unique<Process>()), program_(argv.at(0))
{
    // Only the output has a pipe end in Process, so a pipe for input or error is refused.
    if (options.input.kind == Stream::pipe || options.error.kind == Stream::pipe)
        throw std::invalid_argument("only the standard output of " + program_ + " can be read by the test");
    // setpriv ends the child with this process (even one killed for taking
    // too long), then looks for the program on the child's PATH.
    std::vector<std::string> arguments = {"/usr/bin/setpriv", "--pdeathsig", "TERM", "--"};
    // After "--", so that setpriv never takes the program's arguments as its own options.
    arguments.insert(arguments.end(), argv.begin(), argv.end());
    std::vector<std::string> environment = environment_with(options.environment);

    int pipe_ends[2] = {-1, -1};
    // O_CLOEXEC keeps both ends out of the child apart from the dup2 copy; without a pipe both
    // stay -1.
    if (options.output.kind == Stream::pipe && ::pipe2(pipe_ends, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe for " + program_);
    // Stored before spawning, so that if a throw follows, the Process that owns it closes it.
    process_->output = pipe_ends[0];
    FileActions actions;
    if (!options.working_directory.empty())
        actions.change_directory(options.working_directory);
    actions.give(0, options.input, -1);
    actions.give(1, options.output, pipe_ends[1]);
    actions.give(2, options.error, -1);
    // posix_spawn does no PATH search, hence the full path to setpriv. The temporary pointer
    // vectors live until the end of this full expression, which covers the call.
    const int error = posix_spawn(&process_->pid, arguments[0].c_str(), actions.get(), nullptr,
                                  pointers_to(arguments).data(), pointers_to(environment).data());
    // Closed in the parent even on failure; the test's end can only see the end of output once no
    // process holds this write end.
    if (pipe_ends[1] >= 0)
        ::close(pipe_ends[1]);
    if (error != 0)
        throw std::runtime_error("cannot start " + program_ + ": " + std::strerror(error));
}

ChildProcess::~ChildProcess()
{
    // running() also reaps a child that has already ended.
    if (!running())
        return;
    // Asked first, so that a server can tidy up (Xvfb its lock file).
    ::kill(process_->pid, SIGTERM);
    // Ten seconds' grace after SIGTERM, then SIGKILL.
    if (!wait_for(std::chrono::seconds(10)))
        kill();
}

int ChildProcess::pid() const
{
    return process_->pid;
}

bool ChildProcess::running()
{
    // Once reaped the pid is gone, so the cached status is the only answer.
    if (status_)
        return false;
    int raw = 0;
    // waitpid returns 0 while the child runs.
    if (::waitpid(process_->pid, &raw, WNOHANG) != process_->pid)
        return true;
    status_ = exit_status(raw);
    return false;
}

std::optional<int> ChildProcess::wait_for(std::chrono::milliseconds limit)
{
    // The result is left unused: status_, set by running(), already tells whether the child ended.
    eventually([this] { return !running(); }, limit);
    return status_;
}

void ChildProcess::kill()
{
    if (!running())
        return;
    ::kill(process_->pid, SIGKILL);
    int raw = 0;
    // Waits without WNOHANG, retried only when a signal interrupts it.
    while (::waitpid(process_->pid, &raw, 0) < 0 && errno == EINTR) {
    }
    status_ = exit_status(raw);
}

std::size_t ChildProcess::read_some(char* buffer, std::size_t size)
{
    if (process_->output < 0)
        throw std::logic_error("the output of " + program_ + " is not read by the test");
    while (true) {
        pollfd ready{process_->output, POLLIN, 0};
        // patience is 60000 ms, used as poll's timeout; 0 ready descriptors means none came in
        // that time.
        const int polled = ::poll(&ready, 1, static_cast<int>(patience.count()));
        if (polled == 0)
            throw std::runtime_error(program_ + " wrote nothing for too long");
        // A failed poll takes the errno path, so an EINTR from either poll or read is retried;
        // read returns 0 at the end of the output.
        const ssize_t got = polled > 0 ? ::read(process_->output, buffer, size) : -1;
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            throw std::runtime_error("cannot read the output of " + program_);
    }
}

}  // namespace test_support
