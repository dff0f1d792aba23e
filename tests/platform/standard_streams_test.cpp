// A program started without some of its standard streams, as a windowed
// program started from the desktop is, gets each missing one on the null
// device and keeps the others; seen from the probe, run as a child.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "child_process.h"
#include "files.h"
#include "probe_runs.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

using test_support::read_file;
using test_support::Stream;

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
        test_support::TempFolder temp;
        std::ofstream(temp.path() / "empty-input.txt");
        // A stream not given is missing in the child (on Windows it has no console either).
        const auto given = [](bool given, const fs::path& file) {
            return given ? Stream::in_file(file) : Stream::missing();
        };
        const fs::path output = temp.path() / "output.txt";
        const fs::path error = temp.path() / "error.txt";
        EXPECT_EQ(test_support::run_to_end({test_support::utf8(probe()), "streams",
                                            test_support::utf8(temp.path() / "report.txt")},
                                           {.input = given(setup.input, temp.path() / "empty-input.txt"),
                                            .output = given(setup.output, output),
                                            .error = given(setup.error, error)}),
                  0)
            << which;
        EXPECT_EQ(read_file(temp.path() / "report.txt"), setup.report) << which;
        if (setup.output) {
            EXPECT_EQ(with_line_feeds(read_file(output)), "to cout\nto printf\n") << which;
        }
        if (setup.error) {
            EXPECT_EQ(with_line_feeds(read_file(error)), "to cerr\nto stderr\n") << which;
        }
    }
}

}  // namespace
