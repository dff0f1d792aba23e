// Start-up services, seen from inside a probe program that the tests copy
// into folders of their choosing and run as a child.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "child_process.h"
#include "current_directory.h"
#include "eventually.h"
#include "files.h"
#include "platform.h"
#include "temp_folder.h"
#include "windows/wide_text.h"

namespace fs = std::filesystem;

namespace {

using test_support::ChildOptions;
using test_support::read_file;
using test_support::Stream;
using test_support::TempFolder;

// Converts with the platform's own wide-to-UTF-8 conversion, so expected paths are in the same
// encoding as what the probe prints.
std::string utf8(const fs::path& path)
{
    return platform::to_utf8(path.wstring());
}

// Runs `program` with the given arguments and standard streams, as a
// windowed program without a console; gives its exit code.
int run(const fs::path& program, std::vector<std::string> arguments, const ChildOptions& streams)
{
    // run_to_end takes the whole argument vector with the program at its front, as probe_runs.cpp
    // builds it too.
    arguments.insert(arguments.begin(), utf8(program));
    return test_support::run_to_end(arguments, streams);
}

fs::path probe()
{
    return platform::program_folder() / "platform_windows_probe.exe";
}

fs::path copy_probe(const fs::path& to)
{
    // copy_file fails when `to` already exists, so each call needs a fresh folder.
    fs::create_directories(to.parent_path());
    fs::copy_file(probe(), to);
    return to;
}

// What the probe prints for `command`.
std::string probe_output(const fs::path& program, const std::string& command, const fs::path& scratch)
{
    const fs::path output = scratch / "probe-output.txt";
    // With standard input and error both missing, the probe runs as a program started from the
    // desktop. It must end with 0 for its output to count.
    EXPECT_EQ(run(program, {command},
                  {.input = Stream::missing(), .output = Stream::in_file(output), .error = Stream::missing()}),
              0);
    return read_file(output);
}

TEST(ProgramFolder, IsTheFolderOfTheRunningExecutable)
{
    EXPECT_TRUE(fs::exists(platform::program_folder() / "platform_windows_tests.exe"));

    TempFolder temp;
    // Non-ASCII letters, a character beyond U+FFFF, an ampersand and a percent sign check that the
    // folder comes back whole through UTF-16 and UTF-8.
    const fs::path folder = temp.path() / u8"\u00DCn\u00EF \u4E2D \U0001F600 & 100%";
    const fs::path program = copy_probe(folder / "probe.exe");
    EXPECT_EQ(probe_output(program, "folder", temp.path()), utf8(folder));
}

TEST(ProgramFolder, IsTheRealFolderWhenStartedThroughALink)
{
    // Made beside the probe by the build: a symbolic link in another folder.
    const fs::path link = platform::program_folder() / "probe_link" / "probe.exe";
    ASSERT_TRUE(fs::exists(link));
    TempFolder temp;
    // The probe is reached through the link, so it must report the folder the link points into,
    // the tests' own folder, not probe_link.
    EXPECT_EQ(probe_output(link, "folder", temp.path()), utf8(platform::program_folder()));
}

TEST(BundledScriptLibrary, IsFoundBesideTheProgramOrOneFolderUp)
{
    struct Layout {
        const char* description;
        std::vector<const char*> init_files;  // relative to the installation
        const char* program;
        const char* expected;  // relative to the installation, or nothing
    };
    // Each layout is built in a fresh folder. In "beside wins" the checker in sub gets sub/lib,
    // because the folder beside it comes before the one above. In "not two up" nothing is found
    // two folders up.
    const Layout layouts[] = {
        {"beside the front end", {"lib/tcl8.6/init.tcl"}, "Tovrin.exe", "lib"},
        {"one up from the checker", {"lib/tcl8.6/init.tcl"}, "TovrinUpdatingSystem/Checker.exe", "lib"},
        {"beside wins", {"lib/tcl8.6/init.tcl", "sub/lib/tcl8.6/init.tcl"}, "sub/Checker.exe", "sub/lib"},
        {"a lib without Tcl's scripts", {"sub/lib/tk8.6/tk.tcl", "lib/tcl8.6/init.tcl"}, "sub/Checker.exe", "lib"},
        {"none", {"lib/tk8.6/tk.tcl"}, "Tovrin.exe", nullptr},
        {"not two up", {"lib/tcl8.6/init.tcl"}, "a/b/Checker.exe", nullptr},
    };
    for (const Layout& layout : layouts) {
        TempFolder temp;
        const fs::path installation = temp.path() / u8"app \u4E2D";
        for (const char* file : layout.init_files) {
            fs::create_directories((installation / file).parent_path());
            std::ofstream(installation / file) << "# scripts\n";
        }
        const fs::path program = copy_probe(installation / layout.program);
        const std::string found = probe_output(program, "library", temp.path());
        if (layout.expected == nullptr) {
            EXPECT_EQ(found, "none") << layout.description;
        } else {
            ASSERT_NE(found, "none") << layout.description;
            // equivalent compares the folders on disk, so a found path in another but equal form
            // still matches.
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
    TempFolder temp;
    const fs::path program = copy_probe(temp.path() / "downloads" / "probe.exe");
    // The planted shcore.dll refuses to load, so "ok" shows that shcore came from the system
    // folder.
    fs::copy_file(platform::program_folder() / "planted" / "shcore.dll", program.parent_path() / "shcore.dll");
    EXPECT_EQ(probe_output(program, "dpi", temp.path()), "ok");
}

TEST(StandardStreams, MissingOnesAreOpenedOnTheNullDevicePresentOnesKept)
{
    struct Setup {
        bool input, output, error;
        const char* report;
    };
    // Each row says which of input, output and error the child gets as files. A missing stream
    // should come back as the null device ("char"), a given file stays "disk", and each C runtime
    // stream should use the process handle ("same").
    const Setup setups[] = {
        {false, false, false, "stdin char same\nstdout char same\nstderr char same\nread ok\nwrites ok\n"},
        {false, false, true, "stdin char same\nstdout char same\nstderr disk same\nread ok\nwrites ok\n"},
        {true, true, false, "stdin disk same\nstdout disk same\nstderr char same\nread ok\nwrites ok\n"},
        {true, true, true, "stdin disk same\nstdout disk same\nstderr disk same\nread ok\nwrites ok\n"},
    };
    for (const Setup& setup : setups) {
        TempFolder temp;
        // The input file is empty, so the probe's getchar meets end of file at once and reports
        // "read ok".
        std::ofstream(temp.path() / "empty-input.txt");
        const fs::path output = temp.path() / "output.txt";
        const fs::path error = temp.path() / "error.txt";
        std::ofstream(output);  // made empty, given or not
        std::ofstream(error);
        const auto given = [](bool given, const fs::path& file) {
            return given ? Stream::in_file(file) : Stream::missing();
        };
        EXPECT_EQ(run(probe(), {"streams", utf8(temp.path() / "report.txt")},
                      {.input = given(setup.input, temp.path() / "empty-input.txt"),
                       .output = given(setup.output, output),
                       .error = given(setup.error, error)}),
                  0);
        // Labels failures by the three flags; for example, "001" is error alone.
        const std::string which = std::to_string(setup.input) + std::to_string(setup.output) +
                                  std::to_string(setup.error);
        EXPECT_EQ(read_file(temp.path() / "report.txt"), setup.report) << which;
        // Text-mode C runtime streams write each \n as \r\n. A stream not given went to the null
        // device, so its file stays empty.
        EXPECT_EQ(read_file(output), setup.output ? "to cout\r\nto printf\r\n" : "") << which;
        EXPECT_EQ(read_file(error), setup.error ? "to cerr\r\nto stderr\r\n" : "") << which;
    }
}
TEST(UpdateCheckerLaunch, StartsTheCheckerInItsOwnFolderBelowTheCurrentDirectory)
{
    TempFolder temp;
    const fs::path current = temp.path() / u8"\u00E9 \u4E2D";
    const fs::path checker_folder = current / "TovrinUpdatingSystem";
    // The copy is named as the checker the launcher looks for; run without arguments, the probe
    // acts as the update checker.
    copy_probe(checker_folder / "TovrinUpdatingSystem.exe");
    {
        const test_support::CurrentDirectory here(current);
        platform::launch_update_checker();
    }
    // The probe renames a finished started.part to started.txt, so once the file appears its whole
    // content can be read.
    ASSERT_TRUE(test_support::appears(checker_folder / "started.txt"));
    // The file holds the probe's working directory as UTF-8, which must be the checker's folder.
    EXPECT_TRUE(fs::equivalent(fs::path(platform::to_wide(read_file(checker_folder / "started.txt"))), checker_folder));
    // Neither a running program's file nor a folder that a process works in
    // can be deleted: this waits for the checker and the command interpreter
    // to end.
    EXPECT_TRUE(test_support::eventually([&] {
        std::error_code in_use;
        fs::remove_all(checker_folder, in_use);
        return !fs::exists(checker_folder);
    }));
}

}  // namespace
