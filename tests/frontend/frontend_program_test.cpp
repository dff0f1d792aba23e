// The built program Tovrin, started the way a person or the desktop starts
// it, from a copy of its installed folder with a stand-in update checker.
#include "child_process.h"
#include "descendants.h"
#include "eventually.h"
#include "files.h"
#include "private_display.h"
#include "temp_folder.h"
#include "x_watch.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace fs = std::filesystem;
using test_support::ChildOptions;
using test_support::ChildProcess;
using test_support::eventually;
using test_support::read_file;
using test_support::Stream;

namespace {

// Notes beside itself that it started, then, once the test lets it go (no
// file "hold" beside it; it waits at most a minute), where it ran and with
// how many arguments.
const char* const stand_in_checker = R"sh(#!/bin/sh
here=$(dirname "$0")
pwd > "$here/started"
i=0; while [ -e "$here/hold" ] && [ $i -lt 600 ]; do sleep 0.1; i=$((i+1)); done
{ pwd; echo "arguments: $#"; } > "$here/launched.tmp" && mv "$here/launched.tmp" "$here/launched"
)sh";

// Each test gets its own copy of the program and its frame0 pictures in a temporary app folder. A
// shell script is written at TovrinUpdatingSystem/TovrinUpdatingSystem inside it.
class ProgramTest : public testing::Test {
protected:
    ProgramTest()
    {
        fs::create_directories(app / "assets");
        fs::copy(fs::path(TOVRIN_APP_DIR) / "Tovrin", app / "Tovrin");
        fs::copy(fs::path(TOVRIN_APP_DIR) / "assets" / "frame0", app / "assets" / "frame0");
        fs::create_directories(checker_folder());
        // The temporary stream is flushed and closed at the end of this statement, before the
        // permissions are set.
        std::ofstream(checker_folder() / "TovrinUpdatingSystem") << stand_in_checker;
        // owner_all makes the script executable, which it needs to run.
        fs::permissions(checker_folder() / "TovrinUpdatingSystem", fs::perms::owner_all);
    }

    fs::path checker_folder() const { return app / "TovrinUpdatingSystem"; }
    // The script writes "launched" through a temporary file and a rename, so once the file exists
    // its full content is there.
    bool checker_ran() const { return fs::exists(checker_folder() / "launched"); }

    // Started in `working_directory` on the test's display, its standard
    // error kept for error_output().
    ChildOptions started_in(const fs::path& working_directory) const
    {
        // Only DISPLAY is named here, set to the test's private display. Standard error goes to
        // stderr.txt in the test's folder.
        return {.working_directory = working_directory,
                .environment = {{"DISPLAY", display.name()}},
                .error = Stream::in_file(folder.path() / "stderr.txt")};
    }
    std::vector<std::string> tovrin() const { return {(app / "Tovrin").string()}; }
    std::string error_output() const { return read_file(folder.path() / "stderr.txt"); }

    // Closes the form as a window manager does for the user and expects a clean end.
    void close_and_expect_exit_0(ChildProcess& program, Window window)
    {
        watch.request_close(window);
        EXPECT_EQ(program.wait(), 0);
    }

    // Declared before `app`, which is built from its path. `display` likewise comes before
    // `watch`, which needs its name.
    test_support::TempFolder folder;
    fs::path app = folder.path() / "app";
    test_support::PrivateDisplay display;
    XWatch watch{display.name()};
};

TEST_F(ProgramTest, StartedInItsFolderLaunchesTheCheckerShowsTheFormAndEndsWithZero)
{
    ChildProcess program(tovrin(), started_in(app));
    const std::optional<Window> window = watch.wait_for_mapped_window();
    ASSERT_TRUE(window.has_value()) << error_output();
    EXPECT_EQ(watch.title_of(*window), "Tovrin");
    EXPECT_TRUE(eventually([&] { return checker_ran(); }));
    // The script ran with its own folder as working directory and received no arguments.
    EXPECT_EQ(read_file(checker_folder() / "launched"), checker_folder().string() + "\narguments: 0\n");
    close_and_expect_exit_0(program, *window);
    EXPECT_EQ(watch.mapped_windows().size(), 1u);
    EXPECT_EQ(error_output(), "");
}

TEST_F(ProgramTest, StartedElsewhereFindsItsPicturesButNoChecker)
{
    // Created before the program starts.
    const test_support::Descendants descendants;
    test_support::TempFolder elsewhere;
    ChildProcess program(tovrin(), started_in(elsewhere.path()));
    const std::optional<Window> window = watch.wait_for_mapped_window();
    ASSERT_TRUE(window.has_value()) << error_output();
    close_and_expect_exit_0(program, *window);
    // Whatever the program started has ended, so a checker it started has run.
    ASSERT_TRUE(eventually([&] { return descendants.all_ended(); }));
    // Started outside its folder, the program never ran the script, since the script notes its
    // start before anything else.
    EXPECT_FALSE(fs::exists(checker_folder() / "started"));
    EXPECT_EQ(error_output(), "");
}

TEST_F(ProgramTest, CheckerFolderWithoutTheCheckerIsNoFailure)
{
    // Only the script is removed. Its folder stays in place.
    fs::remove(checker_folder() / "TovrinUpdatingSystem");
    ChildProcess program(tovrin(), started_in(app));
    const std::optional<Window> window = watch.wait_for_mapped_window();
    ASSERT_TRUE(window.has_value()) << error_output();
    close_and_expect_exit_0(program, *window);
    EXPECT_EQ(error_output(), "");
}

TEST_F(ProgramTest, StartedThroughASymbolicLinkFindsThePicturesBesideTheRealProgram)
{
    test_support::TempFolder elsewhere;
    // Only the link lies in the other folder. The program and its pictures stay in app.
    fs::create_symlink(app / "Tovrin", elsewhere.path() / "Tovrin");
    ChildProcess program({(elsewhere.path() / "Tovrin").string()}, started_in(elsewhere.path()));
    const std::optional<Window> window = watch.wait_for_mapped_window();
    ASSERT_TRUE(window.has_value()) << error_output();
    close_and_expect_exit_0(program, *window);
}

TEST_F(ProgramTest, DoesNotWaitForTheCheckerAndLeavesNoChildBehind)
{
    // While "hold" exists, the script waits, checking every 0.1 s for up to 600 rounds.
    std::ofstream(checker_folder() / "hold");  // the checker runs until the test lets it go
    ChildProcess program(tovrin(), started_in(app));
    const std::optional<Window> window = watch.wait_for_mapped_window();
    ASSERT_TRUE(window.has_value()) << error_output();
    // The window is mapped while the script is still held, so the form did not wait for it.
    EXPECT_FALSE(checker_ran()) << "the form only came up after the checker had finished";
    EXPECT_TRUE(eventually([&] { return fs::exists(checker_folder() / "started"); }));
    const std::string pid = std::to_string(program.pid());
    // Lists the direct children of the program's main thread. It is empty even though the script
    // is running.
    EXPECT_EQ(read_file("/proc/" + pid + "/task/" + pid + "/children"), "");
    // Lets the script finish, so it writes "launched".
    fs::remove(checker_folder() / "hold");
    EXPECT_TRUE(eventually([&] { return checker_ran(); }));
    close_and_expect_exit_0(program, *window);
}

TEST_F(ProgramTest, StartedWithoutStandardStreamsOpensThemOnTheNullDevice)
{
    ChildOptions options = started_in(app);
    // All three standard streams are left closed for the child.
    options.input = options.output = options.error = Stream::missing();
    ChildProcess program(tovrin(), options);
    const std::optional<Window> window = watch.wait_for_mapped_window();
    ASSERT_TRUE(window.has_value());
    const std::string fds = "/proc/" + std::to_string(program.pid()) + "/fd/";
    for (const char* fd : {"0", "1", "2"})
        EXPECT_EQ(fs::read_symlink(fds + fd), "/dev/null") << "descriptor " << fd;
    EXPECT_TRUE(eventually([&] { return checker_ran(); }));
    close_and_expect_exit_0(program, *window);
}

TEST_F(ProgramTest, WithoutADisplayEndsWithOneAndAReportAfterLaunchingTheChecker)
{
    ChildOptions options = started_in(app);
    // nullopt removes DISPLAY from the child's environment.
    options.environment["DISPLAY"] = std::nullopt;
    ChildProcess program(tovrin(), options);
    EXPECT_EQ(program.wait(), 1);
    const std::string report = error_output();
    // rfind at position 0 returns 0 only when the report starts with the prefix.
    EXPECT_EQ(report.rfind("Tovrin: start-up failed: ", 0), 0u) << report;
    EXPECT_NE(report.find("display"), std::string::npos) << report;
    // The only newline is the last character, so the report is exactly one line.
    EXPECT_EQ(report.find('\n'), report.size() - 1) << report;
    // The script still runs, even though start-up failed.
    EXPECT_TRUE(eventually([&] { return checker_ran(); }));
}

class MissingPicture : public ProgramTest, public testing::WithParamInterface<const char*> {
};

TEST_P(MissingPicture, EndsWithOneShowingNothingAfterLaunchingTheChecker)
{
    fs::remove(app / "assets" / "frame0" / GetParam());
    ChildProcess program(tovrin(), started_in(app));
    EXPECT_EQ(program.wait(), 1);
    const std::string report = error_output();
    EXPECT_EQ(report.rfind("Tovrin: start-up failed: ", 0), 0u) << report;
    EXPECT_NE(report.find(GetParam()), std::string::npos) << report;
    EXPECT_EQ(report.find('\n'), report.size() - 1) << report;
    EXPECT_TRUE(watch.mapped_windows().empty());
    EXPECT_TRUE(eventually([&] { return checker_ran(); }));
}

// The parameter name is the file name up to its first dot, e.g. "image_5.png" gives "image_5".
INSTANTIATE_TEST_SUITE_P(Files, MissingPicture,
                         testing::Values("icon.png", "image_5.png", "button_hover_1.png", "entry_3.png",
                                         "button_4.png", "image_9.png"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

TEST_F(ProgramTest, UnreadablePictureEndsWithOne)
{
    // Replaces the picture with text that is not an image, so the file exists but cannot be
    // loaded.
    std::ofstream(app / "assets" / "frame0" / "entry_6.png", std::ios::trunc) << "not a picture";
    ChildProcess program(tovrin(), started_in(app));
    EXPECT_EQ(program.wait(), 1);
    EXPECT_NE(error_output().find("entry_6.png"), std::string::npos) << error_output();
    EXPECT_TRUE(watch.mapped_windows().empty());
}

}  // namespace
