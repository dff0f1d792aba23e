// System DPI awareness through shcore's SetProcessDpiAwareness, with shcore
// taken from the system folder only.
#include <filesystem>
#include <gtest/gtest.h>

#include "platform.h"
#include "probe_runs.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

TEST(DpiAwareness, IsSetThroughShcore)
{
    EXPECT_NO_THROW(platform::make_process_dpi_aware());
}

TEST(DpiAwareness, TakesShcoreFromTheSystemFolderNotFromBesideTheProgram)
{
    test_support::TempFolder temp;
    const fs::path program = copy_probe(temp.path() / "downloads" / "probe.exe");
    fs::copy_file(platform::program_folder() / "planted" / "shcore.dll", program.parent_path() / "shcore.dll");
    EXPECT_EQ(probe_output(program, {"dpi"}, temp.path()), "ok");
}

}  // namespace
