// On Linux a batch file runs in a new terminal window, in Windows' command
// interpreter as wine provides it.
#include "platform.h"

#include "linux/detached_process.h"

namespace platform {
namespace {

std::optional<std::string> find_terminal()
{
    if (auto terminal = find_on_path("x-terminal-emulator"))
        return terminal;
    return find_on_path("xterm");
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
