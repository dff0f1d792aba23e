// On Linux a batch file runs in a new terminal window, in Windows' command
// interpreter as wine provides it.
#include "platform.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// The full path of an executable found on PATH, or nothing.
std::optional<std::string> find_on_path(std::string_view program)
{
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "";
    while (true) {
        const std::size_t colon = folders.find(':');
        const std::string_view folder = folders.substr(0, colon);
        if (!folder.empty()) {
            const std::string candidate = std::string(folder) + "/" + std::string(program);
            std::error_code not_there;
            if (::access(candidate.c_str(), X_OK) == 0 &&
                !std::filesystem::is_directory(candidate, not_there))
                return candidate;
        }
        if (colon == std::string_view::npos)
            return std::nullopt;
        folders.remove_prefix(colon + 1);
    }
}

std::optional<std::string> find_terminal()
{
    if (auto terminal = find_on_path("x-terminal-emulator"))
        return terminal;
    return find_on_path("xterm");
}

// Starts `arguments` as a process of its own that nobody waits for: an
// intermediate child starts it and exits at once, so it is adopted by init
// and leaves no zombie behind. Only async-signal-safe calls follow the fork,
// since the toolkit may run threads of its own.
void start_detached(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child < 0)
        return;
    if (child == 0) {
        ::setsid();
        if (::fork() == 0)
            ::execv(argv[0], argv.data());
        ::_exit(0);
    }
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

void start_batch_file(std::string_view path)
{
    const std::optional<std::string> terminal = find_terminal();
    const std::optional<std::string> wine = find_on_path("wine");
    if (!terminal || !wine)
        return;
    start_detached({*terminal, "-e", *wine, "cmd", "/c", std::string(path)});
}

}  // namespace platform
