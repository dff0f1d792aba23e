// The program folder is the folder of the running executable file, links
// resolved, whatever it is called; seen from the probe, run as a child.
#include <filesystem>
#include <gtest/gtest.h>

#include "platform.h"
#include "files.h"
#include "probe_runs.h"
#include "temp_folder.h"
#include "this_system.h"

namespace fs = std::filesystem;

namespace {

using test_support::TempFolder;
using test_support::utf8;

TEST(ProgramFolder, IsTheFolderOfTheRunningExecutable)
{
    EXPECT_TRUE(fs::exists(platform::program_folder() / this_system::program_file("platform_tests")));

    TempFolder temp("program-folder");
    const fs::path folder = temp.path() / u8"\u00DCn\u00EF \u4E2D \U0001F600 & 100%";
    const fs::path program = copy_probe(folder / this_system::program_file("probe"));
    EXPECT_EQ(probe_output(program, {"folder"}, temp.path()), utf8(folder));
}

TEST(ProgramFolder, IsTheRealFolderWhenStartedThroughALink)
{
    // Made beside the probe by the build: a symbolic link in another folder.
    const fs::path link = platform::program_folder() / "probe_link" / this_system::program_file("probe");
    ASSERT_TRUE(fs::exists(link));
    TempFolder temp("program-folder-link");
    EXPECT_EQ(probe_output(link, {"folder"}, temp.path()), utf8(platform::program_folder()));
}

}  // namespace
