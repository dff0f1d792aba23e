// Pictures are found beside the program, never through the current directory.
#include "assets.h"
#include "current_directory.h"
#include "temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The program folder is stored as the output folder. The path must have exactly five elements,
// "/", "opt", "tovrin", "assets" and "frame0", so "assets/frame0" cannot be a single name.
TEST(Assets, FolderIsAssetsFrame0BelowTheProgramFolder)
{
    FrontendState state;
    fix_folders(state, "/opt/tovrin");
    EXPECT_EQ(state.OUTPUT_PATH, fs::path("/opt/tovrin"));
    EXPECT_EQ(state.ASSETS_PATH, fs::path("/opt/tovrin/assets/frame0"));
    EXPECT_EQ(std::distance(state.ASSETS_PATH.begin(), state.ASSETS_PATH.end()), 5);
}

// The program folder does not exist, and the current directory is switched between the root and a
// temporary folder; the picture's path must be the same in both.
TEST(Assets, RelativeToAssetsIgnoresTheCurrentDirectoryAndWhetherTheFileExists)
{
    test_support::TempFolder elsewhere;
    FrontendState state;
    fix_folders(state, "/no/such/program/folder");
    for (const fs::path& cwd : {fs::path("/"), elsewhere.path()}) {
        const test_support::CurrentDirectory in(cwd);
        EXPECT_EQ(relative_to_assets(state, "entry_3.png"), fs::path("/no/such/program/folder/assets/frame0/entry_3.png"));
    }
}

// The path is built from the state when relative_to_assets is called, so fixing the folders again
// changes later results but not earlier ones.
TEST(Assets, RelativeToAssetsReadsTheFolderWhenCalled)
{
    FrontendState state;
    fix_folders(state, "/first");
    const fs::path before = relative_to_assets(state, "icon.png");
    fix_folders(state, "/second");
    EXPECT_EQ(before, fs::path("/first/assets/frame0/icon.png"));
    EXPECT_EQ(relative_to_assets(state, "icon.png"), fs::path("/second/assets/frame0/icon.png"));
}

}  // namespace
