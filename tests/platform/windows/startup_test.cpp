// Start-up services, seen from inside a probe program that the tests copy
// into folders of their choosing and run as a child.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "child_process.h"
#include "current_directory.h"
#include "platform.h"
#include "temp_folder.h"
#include "windows/helpers/wide_text.h"

namespace fs = std::filesystem;

namespace {

fs::path probe()
{
    return platform::program_folder() / "platform_windows_probe.exe";
}

fs::path copy_probe(const fs::path& to)
{
    fs::create_directories(to.parent_path());
    fs::copy_file(probe(), to);
    return to;
}

// What the probe prints for `command`.
std::string probe_output(const fs::path& program, const std::wstring& command, const fs::path& scratch)
{
    const fs::path output = scratch / "probe-output.txt";
    {
        const InheritableFile file(output, InheritableFile::write);
        EXPECT_EQ(run_child(program, command, {nullptr, file.handle(), nullptr}), 0u);
    }
    return read_file(output);
}

std::string utf8(const fs::path& path)
{
    return platform::to_utf8(path.wstring());
}

TEST(ProgramFolder, IsTheFolderOfTheRunningExecutable)
{
    EXPECT_TRUE(fs::exists(platform::program_folder() / "platform_windows_tests.exe"));

    TempFolder temp("program-folder");
    const fs::path folder = temp.path() / u8"\u00DCn\u00EF \u4E2D \U0001F600 & 100%";
    const fs::path program = copy_probe(folder / "probe.exe");
    EXPECT_EQ(probe_output(program, L"folder", temp.path()), utf8(folder));
}

TEST(ProgramFolder, IsTheRealFolderWhenStartedThroughALink)
{
    // Made beside the probe by the build: a symbolic link in another folder.
    const fs::path link = platform::program_folder() / "probe_link" / "probe.exe";
    ASSERT_TRUE(fs::exists(link));
    TempFolder temp("program-folder-link");
    EXPECT_EQ(probe_output(link, L"folder", temp.path()), utf8(platform::program_folder()));
}

TEST(BundledScriptLibrary, IsFoundBesideTheProgramOrOneFolderUp)
{
    struct Layout {
        const char* description;
        std::vector<const char*> init_files;  // relative to the installation
        const char* program;
        const char* expected;  // relative to the installation, or nothing
    };
    const Layout layouts[] = {
        {"beside the front end", {"lib/tcl8.6/init.tcl"}, "Tovrin.exe", "lib"},
        {"one up from the checker", {"lib/tcl8.6/init.tcl"}, "TovrinUpdatingSystem/Checker.exe", "lib"},
        {"beside wins", {"lib/tcl8.6/init.tcl", "sub/lib/tcl8.6/init.tcl"}, "sub/Checker.exe", "sub/lib"},
        {"a lib without Tcl's scripts", {"sub/lib/tk8.6/tk.tcl", "lib/tcl8.6/init.tcl"}, "sub/Checker.exe", "lib"},
        {"none", {"lib/tk8.6/tk.tcl"}, "Tovrin.exe", nullptr},
        {"not two up", {"lib/tcl8.6/init.tcl"}, "a/b/Checker.exe", nullptr},
    };
    for (const Layout& layout : layouts) {
        TempFolder temp("library");
        const fs::path installation = temp.path() / u8"app \u4E2D";
        for (const char* file : layout.init_files) {
            fs::create_directories((installation / file).parent_path());
            std::ofstream(installation / file) << "# scripts\n";
        }
        const fs::path program = copy_probe(installation / layout.program);
        const std::string found = probe_output(program, L"library", temp.path());
        if (layout.expected == nullptr) {
            EXPECT_EQ(found, "none") << layout.description;
        } else {
            ASSERT_NE(found, "none") << layout.description;
            EXPECT_TRUE(fs::equivalent(fs::path(platform::to_wide(found)), installation / layout.expected))
                << layout.description << ": " << found;
        }
    }
}

TEST(DpiAwareness, IsSetThroughShcore)
{
    EXPECT_NO_THROW(platform::make_process_dpi_aware());
}

TEST(DpiAwareness, TakesShcoreFromTheSystemFolderNotFromBesideTheProgram)
{
    TempFolder temp("planted");
    const fs::path program = copy_probe(temp.path() / "downloads" / "probe.exe");
    fs::copy_file(platform::program_folder() / "planted" / "shcore.dll", program.parent_path() / "shcore.dll");
    EXPECT_EQ(probe_output(program, L"dpi", temp.path()), "ok");
}

TEST(StandardStreams, MissingOnesAreOpenedOnTheNullDevicePresentOnesKept)
{
    struct Setup {
        bool input, output, error;
        const char* report;
    };
    const Setup setups[] = {
        {false, false, false, "stdin char same\nstdout char same\nstderr char same\nread ok\nwrites ok\n"},
        {false, false, true, "stdin char same\nstdout char same\nstderr disk same\nread ok\nwrites ok\n"},
        {true, true, false, "stdin disk same\nstdout disk same\nstderr char same\nread ok\nwrites ok\n"},
        {true, true, true, "stdin disk same\nstdout disk same\nstderr disk same\nread ok\nwrites ok\n"},
    };
    for (const Setup& setup : setups) {
        TempFolder temp("streams");
        std::ofstream(temp.path() / "empty-input.txt");
        const fs::path output = temp.path() / "output.txt";
        const fs::path error = temp.path() / "error.txt";
        {
            const InheritableFile input_file(temp.path() / "empty-input.txt", InheritableFile::read);
            const InheritableFile output_file(output, InheritableFile::write);
            const InheritableFile error_file(error, InheritableFile::write);
            const StandardHandles handles{setup.input ? input_file.handle() : nullptr,
                                          setup.output ? output_file.handle() : nullptr,
                                          setup.error ? error_file.handle() : nullptr};
            const std::wstring report = (temp.path() / "report.txt").wstring();
            EXPECT_EQ(run_child(probe(), L"streams \"" + report + L"\"", handles), 0u);
        }
        const std::string which = std::to_string(setup.input) + std::to_string(setup.output) +
                                  std::to_string(setup.error);
        EXPECT_EQ(read_file(temp.path() / "report.txt"), setup.report) << which;
        EXPECT_EQ(read_file(output), setup.output ? "to cout\r\nto printf\r\n" : "") << which;
        EXPECT_EQ(read_file(error), setup.error ? "to cerr\r\nto stderr\r\n" : "") << which;
    }
}
TEST(UpdateCheckerLaunch, StartsTheCheckerInItsOwnFolderBelowTheCurrentDirectory)
{
    TempFolder temp("launch");
    const fs::path current = temp.path() / u8"\u00E9 \u4E2D";
    const fs::path checker_folder = current / "TovrinUpdatingSystem";
    copy_probe(checker_folder / "TovrinUpdatingSystem.exe");
    {
        const CurrentDirectory here(current);
        platform::launch_update_checker();
    }
    ASSERT_TRUE(appears_within(checker_folder / "started.txt", 30));
    EXPECT_TRUE(fs::equivalent(fs::path(platform::to_wide(read_file(checker_folder / "started.txt"))), checker_folder));
    // Neither a running program's file nor a folder that a process works in
    // can be deleted: this waits for the checker and the command interpreter
    // to end.
    EXPECT_TRUE(removed_within(checker_folder, 10));
}

}  // namespace
