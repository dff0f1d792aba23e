/*
 * Writes a shell script named xdg-open into folder/bin that records how it was started. It first
 * polls for xdg-open.hold every 0.1 s, up to 600 times, then writes its argument count and
 * arguments, each followed by '|', to a temporary file and renames it to xdg-open.args; "a b"
 * gives "2|a|b|". hold and release create and remove that marker.
 */
#include "recording_opener.h"

#include <fstream>

#include "eventually.h"
#include "files.h"

namespace test_support {

RecordingOpener::RecordingOpener(const TempFolder& folder) : bin_(folder.path() / "bin")
{
    // Written under another name first, so that a reader never sees half.
    const auto script = folder.write("bin/xdg-open", "#!/bin/sh\n"
                                                     "i=0; while [ -e \"$0.hold\" ] && [ $i -lt 600 ]; do\n"
                                                     "  sleep 0.1; i=$((i+1))\n"
                                                     "done\n"
                                                     "printf '%s|' \"$#\" \"$@\" > \"$0.tmp\"\n"
                                                     "mv \"$0.tmp\" \"$0.args\"\n");
    // Replaces the mode with read, write and execute for the owner, so the script can be run.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
}

void RecordingOpener::hold() const
{
    std::ofstream(bin_ / "xdg-open.hold");
}

void RecordingOpener::release() const
{
    std::filesystem::remove(bin_ / "xdg-open.hold");
}

std::string RecordingOpener::arguments_received() const
{
    const auto path = bin_ / "xdg-open.args";
    // appears decides whether the record shows up; without it the result is empty.
    return appears(path) ? read_file(path) : std::string();
}

bool RecordingOpener::has_recorded() const
{
    // Checks at once, without waiting for a record to appear.
    return std::filesystem::exists(bin_ / "xdg-open.args");
}

}  // namespace test_support
