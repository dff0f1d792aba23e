/*
 * Finds the built probe, copies it into folders the tests choose, and runs it to collect what it
 * prints. probe_output runs it with no standard input and sends output and error to files in
 * `scratch`. It then reads the output file back. A non-zero exit fails the test and shows the
 * error file.
 */
#include "probe_runs.h"

#include <gtest/gtest.h>

#include "child_process.h"
#include "files.h"
#include "platform.h"
#include "this_system.h"

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::Stream;

fs::path probe()
{
    // program_file adds ".exe" on Windows and nothing on Linux, so the one base name finds the
    // probe on both systems.
    return platform::program_folder() / this_system::program_file("platform_probe");
}

fs::path copy_probe(const fs::path& to)
{
    fs::create_directories(to.parent_path());
    fs::copy_file(probe(), to);
    return to;
}

std::string probe_output(const fs::path& program, const std::vector<std::string>& arguments, const fs::path& scratch)
{
    const fs::path output = scratch / "probe-output.txt";
    const fs::path error = scratch / "probe-error.txt";
    std::vector<std::string> argv = {test_support::utf8(program)};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // Without standard input and, on Windows, without a console, as a
    // program started from the desktop.
    EXPECT_EQ(test_support::run_to_end(argv, {.input = Stream::missing(),
                                              .output = Stream::in_file(output),
                                              .error = Stream::in_file(error)}),
              0)
        << read_file(error);
    return read_file(output);
}
