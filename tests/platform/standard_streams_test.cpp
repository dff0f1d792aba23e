// A program started without some of its standard streams, as a windowed
// program started from the desktop is, gets each missing one on the null
// device and keeps the others; seen from the probe, run as a child.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "child_process.h"
#include "probe_runs.h"
#include "temp_folder.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

// The text with line ends as written on Linux: Windows' C runtime writes
// CR LF for them.
std::string with_line_feeds(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

TEST(StandardStreams, MissingOnesAreOpenedOnTheNullDevicePresentOnesKept)
{
    struct Setup {
        bool input, output, error;
        const char* report;
    };
    const Setup setups[] = {
        {false, false, false, "stdin char same\nstdout char same\nstderr char same\nread ok\nwrites ok\n"},
        {false, false, true, "stdin char same\nstdout char same\nstderr disk same\nread ok\nwrites ok\n"},
        {true, true, false, "stdin disk same\nstdout disk same\nstderr char same\nread ok\nwrites ok\n"},
        {true, true, true, "stdin disk same\nstdout disk same\nstderr disk same\nread ok\nwrites ok\n"},
    };
    for (const Setup& setup : setups) {
        const std::string which = std::to_string(setup.input) + std::to_string(setup.output) +
                                  std::to_string(setup.error);
        TempFolder temp("streams");
        std::ofstream(temp.path() / "empty-input.txt");
        StandardFiles files;
        if (setup.input)
            files.input = temp.path() / "empty-input.txt";
        if (setup.output)
            files.output = temp.path() / "output.txt";
        if (setup.error)
            files.error = temp.path() / "error.txt";
        EXPECT_EQ(run_child(probe(), {"streams", utf8(temp.path() / "report.txt")}, files), 0) << which;
        EXPECT_EQ(read_file(temp.path() / "report.txt"), setup.report) << which;
        EXPECT_EQ(with_line_feeds(read_file(temp.path() / "output.txt")),
                  setup.output ? "to cout\nto printf\n" : "")
            << which;
        EXPECT_EQ(with_line_feeds(read_file(temp.path() / "error.txt")), setup.error ? "to cerr\nto stderr\n" : "")
            << which;
    }
}

}  // namespace
