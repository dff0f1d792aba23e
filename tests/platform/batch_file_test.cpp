#include "platform.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::string slurp(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool appears_within(const fs::path& p, std::chrono::seconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!fs::exists(p)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// The programs found on PATH are the test's own: the real xterm under the
// names the test gives it, and a stand-in for wine that records what it was
// asked to run (one argument a line, then the terminal's window id) and
// then waits for the test to release it.
class StartBatchFile : public testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() /
                      ("tovrin-start-" + std::to_string(::getpid()) + "-" +
                       testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path bin = folder / "bin";
    fs::path record = folder / "wine-arguments";
    std::string saved_path = std::getenv("PATH") ? std::getenv("PATH") : "";

    void SetUp() override
    {
        fs::remove_all(folder);
        fs::create_directories(bin);
        setenv("PATH", bin.c_str(), 1);
    }
    void TearDown() override
    {
        std::ofstream(folder / "release");
        if (fs::exists(record))
            appears_within(folder / "finished", 10s);
        setenv("PATH", saved_path.c_str(), 1);
        fs::remove_all(folder);
    }

    void executable(const std::string& name, const std::string& script)
    {
        std::ofstream(bin / name) << "#!/bin/sh\nPATH=/usr/bin:/bin\n" << script;
        fs::permissions(bin / name, fs::perms::owner_all);
    }
    void real_xterm_as(const std::string& name) { fs::create_symlink("/usr/bin/xterm", bin / name); }
    void recording_wine()
    {
        executable("wine", "printf '%s\\n' \"$@\" \"WINDOWID=$WINDOWID\" > '" + record.string() +
                               ".part'\nmv '" + record.string() + ".part' '" + record.string() +
                               "'\n"
                               "i=0; while [ ! -e '" + (folder / "release").string() +
                               "' ] && [ $i -lt 200 ]; do sleep 0.1; i=$((i+1)); done\n"
                               "touch '" + (folder / "finished").string() + "'\n");
    }
    void recording_terminal(const std::string& name)
    {
        executable(name, "touch '" + (folder / (name + "-was-started")).string() + "'\n");
    }
};

bool has_children_left()
{
    return !(::waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD);
}

TEST_F(StartBatchFile, RunsTheFileInWineCmdInsideANewTerminalWindow)
{
    real_xterm_as("xterm");
    recording_wine();
    const std::string path = "C:\\My \"odd\" & 100% folder\\Build.bat";

    const auto started = std::chrono::steady_clock::now();
    platform::start_batch_file(path);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s) << "waited for the batch file";
    EXPECT_FALSE(has_children_left());

    ASSERT_TRUE(appears_within(record, 20s)) << "wine was not started in a terminal";
    // xterm tells the programs it runs the id of its window.
    const std::string expected = "cmd\n/c\n" + path + "\nWINDOWID=";
    const std::string arguments = slurp(record);
    ASSERT_EQ(arguments.substr(0, expected.size()), expected);
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(arguments.at(expected.size()))))
        << "not inside a terminal window: " << arguments;

    std::ofstream(folder / "release");
    ASSERT_TRUE(appears_within(folder / "finished", 20s));
    EXPECT_FALSE(has_children_left()) << "the terminal was left to this process";
}

TEST_F(StartBatchFile, PrefersTheSystemsTerminalEmulator)
{
    real_xterm_as("x-terminal-emulator");
    recording_terminal("xterm");
    recording_wine();
    platform::start_batch_file("C:\\out\\Build.bat");
    ASSERT_TRUE(appears_within(record, 20s));
    EXPECT_FALSE(fs::exists(folder / "xterm-was-started"));
}

TEST_F(StartBatchFile, NothingStartsWithoutTerminalOrWine)
{
    struct Setup {
        bool terminal;
        bool wine;
    };
    for (const Setup setup : {Setup{true, false}, Setup{false, true}, Setup{false, false}}) {
        fs::remove_all(bin);
        fs::create_directories(bin);
        if (setup.terminal)
            recording_terminal("xterm");
        if (setup.wine)
            recording_wine();
        EXPECT_NO_THROW(platform::start_batch_file("C:\\out\\Build.bat"));
        std::this_thread::sleep_for(1s);
        EXPECT_FALSE(fs::exists(folder / "xterm-was-started")) << setup.terminal << setup.wine;
        EXPECT_FALSE(fs::exists(record)) << setup.terminal << setup.wine;
    }
}

}  // namespace
