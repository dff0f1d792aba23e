// The address reaches the default browser as it is. A recording xdg-open,
// which the test run puts first on PATH, stands in for the browser: Linux
// starts it directly, wine's browser bridge for the shell's "open".
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "eventually.h"
#include "files.h"
#include "platform.h"

namespace fs = std::filesystem;

namespace {

TEST(OpenInBrowser, HandsTheAddressToTheBrowser)
{
    // The stand-in writes its arguments, one a line, beside itself.
    const fs::path record = platform::program_folder() / "browser" / "opened.txt";
    fs::remove(record);
    const std::string address = "https://downloads.example.org/tovrin/releases/download/Tovrin2.0/TovrinSetup2.0.exe";
    platform::open_in_browser(address);
    ASSERT_TRUE(test_support::appears(record)) << "no browser was started";
    EXPECT_EQ(test_support::read_file(record), address + "\n");
}

}  // namespace
