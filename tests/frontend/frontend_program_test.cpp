// The built program Tovrin, started the way a person or the desktop starts
// it, from a copy of its installed folder with a stand-in update checker.
#include "child_process.h"
#include "private_display.h"
#include "temp_folder.h"
#include "x_watch.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Notes where it ran and with how many arguments, optionally after a pause.
const char* const stand_in_checker = R"sh(#!/bin/sh
pwd > started
sleep "${CHECKER_PAUSE:-0}"
{ pwd; echo "arguments: $#"; } > launched.tmp && mv launched.tmp launched
)sh";

std::string slurp(const fs::path& file)
{
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ProgramTest : public testing::Test {
protected:
    ProgramTest() : folder(testing::UnitTest::GetInstance()->current_test_info()->name())
    {
        fs::create_directories(app / "assets");
        fs::copy(fs::path(TOVRIN_APP_DIR) / "Tovrin", app / "Tovrin");
        fs::copy(fs::path(TOVRIN_APP_DIR) / "assets" / "frame0", app / "assets" / "frame0");
        fs::create_directories(checker_folder());
        std::ofstream(checker_folder() / "TovrinUpdatingSystem") << stand_in_checker;
        fs::permissions(checker_folder() / "TovrinUpdatingSystem", fs::perms::owner_all);
    }

    fs::path checker_folder() const { return app / "TovrinUpdatingSystem"; }
    bool checker_ran() const { return fs::exists(checker_folder() / "launched"); }

    Launch launch_from(const fs::path& working_directory, const fs::path& program)
    {
        Launch launch;
        launch.argv = {program.string()};
        launch.working_directory = working_directory;
        launch.environment["DISPLAY"] = display.name();
        launch.stderr_file = folder.path() / "stderr.txt";
        return launch;
    }
    Launch launch_from_program_folder() { return launch_from(app, app / "Tovrin"); }
    std::string error_output() const { return slurp(folder.path() / "stderr.txt"); }

    // Closes the form as a window manager does for the user and expects a clean end.
    void close_and_expect_exit_0(ChildProcess& program, Window window)
    {
        watch.request_close(window);
        EXPECT_EQ(program.wait_for_exit(10s), 0);
    }

    TempFolder folder;
    fs::path app = folder.path() / "app";
    PrivateDisplay display;
    XWatch watch{display.name()};
};

TEST_F(ProgramTest, StartedInItsFolderLaunchesTheCheckerShowsTheFormAndEndsWithZero)
{
    ChildProcess program(launch_from_program_folder());
    const std::optional<Window> window = watch.wait_for_mapped_window(20s);
    ASSERT_TRUE(window.has_value()) << error_output();
    EXPECT_EQ(watch.title_of(*window), "Tovrin");
    EXPECT_TRUE(eventually([&] { return checker_ran(); }));
    EXPECT_EQ(slurp(checker_folder() / "launched"), checker_folder().string() + "\narguments: 0\n");
    close_and_expect_exit_0(program, *window);
    EXPECT_EQ(watch.mapped_windows().size(), 1u);
    EXPECT_EQ(error_output(), "");
}

TEST_F(ProgramTest, StartedElsewhereFindsItsPicturesButNoChecker)
{
    TempFolder elsewhere("elsewhere");
    ChildProcess program(launch_from(elsewhere.path(), app / "Tovrin"));
    const std::optional<Window> window = watch.wait_for_mapped_window(20s);
    ASSERT_TRUE(window.has_value()) << error_output();
    close_and_expect_exit_0(program, *window);
    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(fs::exists(checker_folder() / "started"));
    EXPECT_EQ(error_output(), "");
}

TEST_F(ProgramTest, CheckerFolderWithoutTheCheckerIsNoFailure)
{
    fs::remove(checker_folder() / "TovrinUpdatingSystem");
    ChildProcess program(launch_from_program_folder());
    const std::optional<Window> window = watch.wait_for_mapped_window(20s);
    ASSERT_TRUE(window.has_value()) << error_output();
    close_and_expect_exit_0(program, *window);
    EXPECT_EQ(error_output(), "");
}

TEST_F(ProgramTest, StartedThroughASymbolicLinkFindsThePicturesBesideTheRealProgram)
{
    TempFolder elsewhere("linked");
    fs::create_symlink(app / "Tovrin", elsewhere.path() / "Tovrin");
    ChildProcess program(launch_from(elsewhere.path(), elsewhere.path() / "Tovrin"));
    const std::optional<Window> window = watch.wait_for_mapped_window(20s);
    ASSERT_TRUE(window.has_value()) << error_output();
    close_and_expect_exit_0(program, *window);
}

TEST_F(ProgramTest, DoesNotWaitForTheCheckerAndLeavesNoChildBehind)
{
    Launch launch = launch_from_program_folder();
    launch.environment["CHECKER_PAUSE"] = "4";
    ChildProcess program(launch);
    const std::optional<Window> window = watch.wait_for_mapped_window(20s);
    ASSERT_TRUE(window.has_value()) << error_output();
    EXPECT_TRUE(fs::exists(checker_folder() / "started"));
    EXPECT_FALSE(checker_ran()) << "the form only came up after the checker had finished";
    const std::string pid = std::to_string(program.pid());
    const fs::path children = "/proc/" + pid + "/task/" + pid + "/children";
    ASSERT_TRUE(fs::exists(children));
    EXPECT_EQ(slurp(children), "");
    close_and_expect_exit_0(program, *window);
}

TEST_F(ProgramTest, StartedWithoutStandardStreamsOpensThemOnTheNullDevice)
{
    Launch launch = launch_from_program_folder();
    launch.stderr_file.reset();
    launch.without_standard_streams = true;
    ChildProcess program(launch);
    const std::optional<Window> window = watch.wait_for_mapped_window(20s);
    ASSERT_TRUE(window.has_value());
    const std::string fds = "/proc/" + std::to_string(program.pid()) + "/fd/";
    for (const char* fd : {"0", "1", "2"})
        EXPECT_EQ(fs::read_symlink(fds + fd), "/dev/null") << "descriptor " << fd;
    EXPECT_TRUE(eventually([&] { return checker_ran(); }));
    close_and_expect_exit_0(program, *window);
}

TEST_F(ProgramTest, WithoutADisplayEndsWithOneAndAReportAfterLaunchingTheChecker)
{
    Launch launch = launch_from_program_folder();
    launch.environment["DISPLAY"] = std::nullopt;
    ChildProcess program(launch);
    EXPECT_EQ(program.wait_for_exit(20s), 1);
    const std::string report = error_output();
    EXPECT_EQ(report.rfind("Tovrin: start-up failed: ", 0), 0u) << report;
    EXPECT_NE(report.find("display"), std::string::npos) << report;
    EXPECT_EQ(report.find('\n'), report.size() - 1) << report;
    EXPECT_TRUE(eventually([&] { return checker_ran(); }));
}

class MissingPicture : public ProgramTest, public testing::WithParamInterface<const char*> {
};

TEST_P(MissingPicture, EndsWithOneShowingNothingAfterLaunchingTheChecker)
{
    fs::remove(app / "assets" / "frame0" / GetParam());
    ChildProcess program(launch_from_program_folder());
    EXPECT_EQ(program.wait_for_exit(20s), 1);
    const std::string report = error_output();
    EXPECT_EQ(report.rfind("Tovrin: start-up failed: ", 0), 0u) << report;
    EXPECT_NE(report.find(GetParam()), std::string::npos) << report;
    EXPECT_EQ(report.find('\n'), report.size() - 1) << report;
    EXPECT_TRUE(watch.mapped_windows().empty());
    EXPECT_TRUE(eventually([&] { return checker_ran(); }));
}

INSTANTIATE_TEST_SUITE_P(Files, MissingPicture,
                         testing::Values("icon.png", "image_5.png", "button_hover_1.png", "entry_3.png",
                                         "button_4.png", "image_9.png"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

TEST_F(ProgramTest, UnreadablePictureEndsWithOne)
{
    std::ofstream(app / "assets" / "frame0" / "entry_6.png", std::ios::trunc) << "not a picture";
    ChildProcess program(launch_from_program_folder());
    EXPECT_EQ(program.wait_for_exit(20s), 1);
    EXPECT_NE(error_output().find("entry_6.png"), std::string::npos) << error_output();
    EXPECT_TRUE(watch.mapped_windows().empty());
}

}  // namespace
