// The update checker starts from the sub-folder TovrinUpdatingSystem of the
// current directory, in that folder, and nobody waits for it; the probe
// stands in for it.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "current_directory.h"
#include "eventually.h"
#include "files.h"
#include "platform.h"
#include "probe_runs.h"
#include "temp_folder.h"
#include "this_system.h"

namespace fs = std::filesystem;

namespace {

using test_support::CurrentDirectory;
using test_support::path_from_utf8;
using test_support::TempFolder;

TEST(UpdateCheckerLaunch, StartsTheCheckerInItsOwnFolderBelowTheCurrentDirectoryWithoutWaiting)
{
    TempFolder temp("launch");
    const fs::path current = temp.path() / u8"\u00E9 \u4E2D";
    const fs::path checker_folder = current / "TovrinUpdatingSystem";
    copy_probe(checker_folder / this_system::program_file("TovrinUpdatingSystem"));
    {
        const CurrentDirectory here(current);
        platform::launch_update_checker();
    }
    // The stand-in goes on only once it has this.
    std::ofstream(checker_folder / "go.txt");
    ASSERT_TRUE(test_support::appears(checker_folder / "started.txt"));
    const std::string started_in = test_support::read_file(checker_folder / "started.txt");
    ASSERT_TRUE(fs::exists(path_from_utf8(started_in))) << started_in;
    EXPECT_TRUE(fs::equivalent(path_from_utf8(started_in), checker_folder)) << started_in;
    // Neither a running program's file nor a folder that a process works in
    // can be deleted on Windows: this waits for the checker and the command
    // interpreter to end.
    EXPECT_TRUE(test_support::eventually([&] {
        std::error_code in_use;
        fs::remove_all(checker_folder, in_use);
        return !fs::exists(checker_folder);
    }));
}

TEST(UpdateCheckerLaunch, NoCheckerBelowTheCurrentDirectoryIsNoFailure)
{
    TempFolder temp("launch-none");
    fs::create_directories(temp.path() / "TovrinUpdatingSystem");
    const CurrentDirectory here(temp.path());
    EXPECT_NO_THROW(platform::launch_update_checker());
    const CurrentDirectory nowhere(temp.path() / "TovrinUpdatingSystem");
    EXPECT_NO_THROW(platform::launch_update_checker());
}

}  // namespace
