// Starting a batch file on Linux: wine's cmd inside a terminal window titled
// "Tovrin build", started in the folder of the file and given its bare name,
// left to run on its own; nothing without a terminal emulator or wine.
#include "platform.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <sstream>
#include <unistd.h>
#include <vector>

#include "current_directory.h"
#include "descendants.h"
#include "eventually.h"
#include "files.h"
#include "private_display.h"
#include "stand_in_programs.h"
#include "temp_folder.h"

namespace fs = std::filesystem;
using test_support::appears;
using test_support::read_file;

namespace {

// The terminal windows open on a display of the test's own.
class LinuxBatchFile : public testing::Test {
protected:
    test_support::PrivateDisplay display;
    test_support::DisplayInUse display_in_use{display};
    test_support::TempFolder temp;
    const fs::path& folder = temp.path();
    std::optional<stand_in::Programs> programs{folder};
};

// The names of this process's children, other than its X server.
std::vector<std::string> children()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string pid = entry.path().filename().string();
        if (pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream in(entry.path() / "stat");  // gone when the process has ended meanwhile
        const std::string stat{std::istreambuf_iterator<char>(in), {}};
        const std::size_t name_end = stat.rfind(')');
        if (name_end == std::string::npos)
            continue;
        std::istringstream rest(stat.substr(name_end + 2));
        char state = 0;
        pid_t parent = 0;
        rest >> state >> parent;
        const std::string name = stat.substr(stat.find('(') + 1, name_end - stat.find('(') - 1);
        if (parent == ::getpid() && name != "Xvfb")
            names.push_back(name);
    }
    return names;
}

// The path as the front end hands it over: "\" between components.
std::string with_backslashes(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// What the stand-in wine recorded up to the terminal's window id.
std::string recorded_run(const stand_in::Programs& programs)
{
    const std::string record = read_file(programs.wine_record());
    return record.substr(0, record.find("WINDOWID="));
}

TEST_F(LinuxBatchFile, RunsTheFileInWineCmdInsideANewTerminalWindow)
{
    programs->real_xterm_as("xterm");
    programs->recording_wine();
    const fs::path out = folder / "My \"odd\" & 100% folder";
    fs::create_directories(out);

    platform::start_batch_file(with_backslashes(out.string()) + "\\Build.bat");
    // Returned while wine still runs: a start that waited for the batch
    // file would have come back only after wine had been let go and ended.
    EXPECT_FALSE(programs->wine_has_finished()) << "waited for the batch file";
    EXPECT_EQ(children(), std::vector<std::string>{});

    ASSERT_TRUE(appears(programs->wine_record())) << "wine was not started in a terminal";
    // cmd sees none of the folder's name: it starts there.
    EXPECT_EQ(recorded_run(*programs), out.string() + "\ncmd\n/c\nBuild.bat\n");
    // xterm tells the programs it runs the id of its window.
    const std::string record = read_file(programs->wine_record());
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(record.at(record.find("WINDOWID=") + 9))))
        << "not inside a terminal window: " << record;
    EXPECT_EQ(std::system("/usr/bin/xdotool search --name '^Tovrin build$' >/dev/null"), 0)
        << "no terminal window titled Tovrin build";

    ASSERT_TRUE(programs->release_wine());
    EXPECT_EQ(children(), std::vector<std::string>{}) << "the terminal was left to this process";
}

TEST_F(LinuxBatchFile, CmdStartsInTheFolderOfTheFile)
{
    struct Case {
        std::string path;  // as handed over
        fs::path folder;   // where cmd starts
    };
    const test_support::CurrentDirectory in(folder);
    const Case cases[] = {
        {"Build.bat", folder},
        {"mixed/and\\back\\Build.bat", folder / "mixed/and/back"},
        {with_backslashes(folder.string()) + "\\doubled\\\\Build.bat", folder / "doubled"},
        {"\\Build.bat", "/"},
    };
    int n = 0;
    for (const Case& c : cases) {
        fs::create_directories(c.folder);
        programs.emplace(folder / ("programs-" + std::to_string(++n)));
        programs->real_xterm_as("xterm");
        programs->recording_wine();
        platform::start_batch_file(c.path);
        EXPECT_TRUE(appears(programs->wine_record())) << c.path;
        EXPECT_EQ(recorded_run(*programs), c.folder.string() + "\ncmd\n/c\nBuild.bat\n") << c.path;
        EXPECT_TRUE(programs->release_wine()) << c.path;
    }
}

TEST_F(LinuxBatchFile, PrefersTheSystemsTerminalEmulator)
{
    programs->real_xterm_as("x-terminal-emulator");
    programs->recording_terminal("xterm");
    programs->recording_wine();
    platform::start_batch_file(with_backslashes(folder.string()) + "\\Build.bat");
    ASSERT_TRUE(appears(programs->wine_record()));
    EXPECT_FALSE(fs::exists(programs->started_marker("xterm")));
}

TEST_F(LinuxBatchFile, NothingStartsWithoutTerminalOrWine)
{
    struct Setup {
        bool terminal;
        bool wine;
    };
    const test_support::Descendants descendants;
    for (const Setup setup : {Setup{true, false}, Setup{false, true}, Setup{false, false}}) {
        programs->clear_bin();
        if (setup.terminal)
            programs->recording_terminal("xterm");
        if (setup.wine)
            programs->recording_wine();
        EXPECT_NO_THROW(platform::start_batch_file("C:\\out\\Build.bat"));
        // Whatever the start began has ended, so a terminal it started has left its mark.
        ASSERT_TRUE(test_support::eventually([&] { return descendants.all_ended(); }));
        EXPECT_FALSE(fs::exists(programs->started_marker("xterm"))) << setup.terminal << setup.wine;
        EXPECT_FALSE(fs::exists(programs->wine_record())) << setup.terminal << setup.wine;
    }
}

}  // namespace
