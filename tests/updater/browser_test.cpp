// The default-browser opener on Linux: xdg-open from PATH, given the address
// as its one argument, not waited for, leaving no child behind.
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "environment_variable.h"
#include "platform.h"
#include "recording_opener.h"

namespace {

bool has_children()
{
    return !(waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD);
}

class OpenInBrowser : public ::testing::Test {
protected:
    test_support::TempFolder folder;
    test_support::RecordingOpener opener{folder};
    test_support::EnvironmentVariable path{"PATH", opener.bin().string() + ":/usr/bin:/bin"};
};

TEST_F(OpenInBrowser, HandsOverTheAddressAsOneArgumentWithoutWaiting)
{
    const std::string address = "https://example.org/releases/download/Tovrin2.0%20$HOME;`x`/a b'c\"";
    opener.hold();  // the opener runs on until released

    platform::open_in_browser(address);

    // Returned while the opener still runs: a caller who waited would only
    // have got here after it had recorded and ended.
    EXPECT_FALSE(opener.has_recorded());
    EXPECT_FALSE(has_children());
    opener.release();
    EXPECT_EQ(opener.arguments_received(), "1|" + address + "|");
}

TEST_F(OpenInBrowser, MissingOpenerIsNoFailure)
{
    path.set((folder.path() / "empty").string());
    EXPECT_NO_THROW(platform::open_in_browser("https://example.org/"));
    EXPECT_FALSE(has_children());
}

}  // namespace
