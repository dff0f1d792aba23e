#include "linux/helpers/detached_process.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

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

void start_detached(const std::vector<std::string>& arguments, const char* working_folder)
{
    // Everything is prepared before the fork: after it only async-signal-safe
    // calls are made, since the toolkit may run threads of its own.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    const pid_t child = ::fork();
    if (child < 0)
        return;
    if (child == 0) {
        ::setsid();
        if (::fork() == 0) {
            // Nothing of ours (sockets, the display connection) outlives us
            // in the started program.
            ::close_range(3, ~0U, 0);
            if (working_folder == nullptr || ::chdir(working_folder) == 0)
                ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::_exit(0);
    }
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace platform
