// On Linux a batch file runs in a new terminal window, in Windows' command
// interpreter as wine provides it. cmd re-reads its command line, expanding
// %NAME% and splitting at "&" and the like, so no part of the user's folder
// may appear there: the terminal starts in that folder, which wine hands to
// cmd as its current directory (on drive Z:, where the batch file's own
// drive-less paths land too), and cmd is given the bare file name.
#include "platform.h"

#include "linux/helpers/detached_process.h"
#include "linux/helpers/native_path.h"

namespace platform {
namespace {

// Debian's policy asks every x-terminal-emulator to take -T and -e as xterm does.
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
    const std::size_t separator = path.find_last_of("\\/");
    const std::string name(path.substr(separator == std::string_view::npos ? 0 : separator + 1));
    // The folder keeps its final separator, so that a root folder stays one.
    const std::string folder = separator == std::string_view::npos ? "" : native_path(path.substr(0, separator + 1));
    // With /c the terminal closes once the batch file, which pauses at its
    // end, is done.
    start_detached({*terminal, "-T", "Tovrin build", "-e", *wine, "cmd", "/c", name},
                   folder.empty() ? nullptr : folder.c_str());
}

}  // namespace platform
