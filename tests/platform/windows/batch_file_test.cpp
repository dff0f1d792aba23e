// The batch file runs in a console window of its own through cmd's start,
// whatever its folder is called, and nobody waits for it.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "current_directory.h"
#include "eventually.h"
#include "files.h"
#include "platform.h"
#include "temp_folder.h"
#include "windows/wide_text.h"

namespace fs = std::filesystem;

namespace {

using test_support::read_file;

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
        std::u8string folder;  // below the test's folder
        std::string path;      // as handed over, relative to the test's folder when it has no drive
    };
    const Case cases[] = {
        {u8"100%PATH%", "100%PATH%\\Build.bat"},
        {u8"a & b ^ (c) !x! \u00E9 \u4E2D \U0001F600", "a & b ^ (c) !x! \u00E9 \u4E2D \U0001F600\\Build.bat"},
        {u8"slashes/and\\back", "slashes/and\\back/Build.bat"},
        {u8"trailing", "trailing\\\\Build.bat"},
    };
    test_support::TempFolder temp;
    for (const bool absolute : {true, false}) {
        for (const Case& c : cases) {
            const fs::path folder = temp.path() / (absolute ? "absolute" : "relative") / c.folder;
            write_batch_file(folder);
            const fs::path base = temp.path() / (absolute ? "absolute" : "relative");
            {
                const test_support::CurrentDirectory here(base);
                platform::start_batch_file(absolute ? platform::to_utf8(base.wstring()) + "\\" + c.path : c.path);
            }
            std::ofstream(folder / "go.txt");
            ASSERT_TRUE(test_support::appears(folder / "marker.txt")) << c.path << " (absolute: " << absolute << ")";
            EXPECT_EQ(read_file(folder / "marker.txt"), "ran\r\n");
        }
    }
}

}  // namespace
