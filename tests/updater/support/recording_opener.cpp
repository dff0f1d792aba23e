#include "recording_opener.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace test_support {

RecordingOpener::RecordingOpener(const TempFolder& folder, const std::string& delay) : bin_(folder.path() / "bin")
{
    // Written under another name first, so that a reader never sees half.
    const auto script = folder.write("bin/xdg-open", "#!/bin/sh\nsleep " + delay +
                                                         "\nprintf '%s|' \"$#\" \"$@\" > \"$0.tmp\"\n"
                                                         "mv \"$0.tmp\" \"$0.args\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
}

std::string RecordingOpener::arguments_received() const
{
    const auto path = bin_ / "xdg-open.args";
    for (int i = 0; i < 200 && !std::filesystem::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool RecordingOpener::was_started() const
{
    return std::filesystem::exists(bin_ / "xdg-open.args");
}

}  // namespace test_support
