// The batch file runs for real, in a console window of its own (on Linux
// wine's cmd in a terminal), whatever its folder is called, and nobody
// waits for it.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "batch_environment.h"
#include "current_directory.h"
#include "eventually.h"
#include "files.h"
#include "platform.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

using test_support::read_file;
using test_support::utf8;

// Waits for go.txt, which the test writes only once start_batch_file has
// returned, before it leaves its mark: a start that waited for the batch
// file would never return (and ctest's time limit ends the test). The mark
// is renamed into place once written, so the test never reads half of it.
void write_batch_file(const fs::path& folder)
{
    fs::create_directories(folder);
    std::ofstream(folder / "Build.bat", std::ios::binary)
        << "@echo off\r\n:wait\r\nif not exist go.txt goto wait\r\n"
           "echo ran> marker.part\r\nren marker.part marker.txt\r\nexit\r\n";
}

TEST(StartBatchFile, RunsTheBatchFileWhateverItsFolderIsCalled)
{
    struct Case {
        fs::path folder;   // below the test's folder
        std::string path;  // as handed over, relative to the test's folder when it has no drive
    };
    const Case cases[] = {
        {"100%PATH%", "100%PATH%\\Build.bat"},
        {u8"a & b ^ (c) !x! \u00E9 \u4E2D \U0001F600", "a & b ^ (c) !x! \u00E9 \u4E2D \U0001F600\\Build.bat"},
        // "\" and "/" both separate components.
        {fs::path("slashes") / "and" / "back", "slashes/and\\back/Build.bat"},
        {"trailing", "trailing\\\\Build.bat"},
    };
    test_support::TempFolder temp;
    const BatchEnvironment environment(temp.path() / "environment");
    for (const bool absolute : {true, false}) {
        const fs::path base = temp.path() / (absolute ? "absolute" : "relative");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.path + (absolute ? " (absolute)" : " (relative)"));
            const fs::path folder = base / c.folder;
            write_batch_file(folder);
            {
                const test_support::CurrentDirectory here(base);
                platform::start_batch_file(absolute ? utf8(base) + "\\" + c.path : c.path);
            }
            std::ofstream(folder / "go.txt");
            // wine makes its prefix on its first start.
            ASSERT_TRUE(test_support::appears(folder / "marker.txt", std::chrono::minutes(2)));
            EXPECT_EQ(read_file(folder / "marker.txt"), "ran\r\n");
        }
    }
}

}  // namespace
