#include "probe_runs.h"

#include <gtest/gtest.h>

#include "child_process.h"
#include "platform.h"
#include "test_files.h"
#include "this_system.h"

namespace fs = std::filesystem;

fs::path probe()
{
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
    EXPECT_EQ(run_child(program, arguments, {std::nullopt, output, error}), 0) << read_file(error);
    return read_file(output);
}
