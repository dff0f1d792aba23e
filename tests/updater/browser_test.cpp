// The default-browser opener on Linux: xdg-open from PATH, given the address
// as its one argument, not waited for, leaving no child behind.
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "platform.h"
#include "recording_opener.h"

namespace {

bool has_children()
{
    return !(waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD);
}

class OpenInBrowser : public ::testing::Test {
protected:
    // The opener sleeps first, so that a caller who waits would be noticed.
    OpenInBrowser() { setenv("PATH", (opener.bin().string() + ":/usr/bin:/bin").c_str(), 1); }

    test_support::TempFolder folder;
    test_support::RecordingOpener opener{folder, "1"};
};

TEST_F(OpenInBrowser, HandsOverTheAddressAsOneArgumentWithoutWaiting)
{
    const std::string address = "https://example.org/releases/download/Tovrin2.0%20$HOME;`x`/a b'c\"";
    const auto start = std::chrono::steady_clock::now();
    platform::open_in_browser(address);
    const auto took = std::chrono::steady_clock::now() - start;

    EXPECT_LT(took, std::chrono::milliseconds(800));
    EXPECT_FALSE(has_children());
    EXPECT_EQ(opener.arguments_received(), "1|" + address + "|");
}

TEST_F(OpenInBrowser, MissingOpenerIsNoFailure)
{
    setenv("PATH", (folder.path() / "empty").c_str(), 1);
    EXPECT_NO_THROW(platform::open_in_browser("https://example.org/"));
    EXPECT_FALSE(has_children());
}

}  // namespace
