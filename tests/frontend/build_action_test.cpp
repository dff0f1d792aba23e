#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <utility>

#include "environment_variable.h"
#include "eventually.h"
#include "files.h"
#include "live_form.h"
#include "stand_in_programs.h"
#include "wine_prefix.h"

namespace fs = std::filesystem;

namespace {

using test_support::appears;
using test_support::eventually;
using test_support::read_file;

// Replaces every forward slash, so "/tmp/t/out" becomes "\tmp\t\out", the form in which the folder
// appears in the success message and in the batch file.
std::string with_backslashes(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

// Built on use: Tcl values need Tcl set up first.
std::string missing_informations()
{
    // Compared as the string of a Tcl list, so the element order and text must match exactly what
    // the form shows when a required field is empty.
    return tcl_list({"tk_messageBox", "-icon", "error", "-type", "ok", "-title", "Error", "-message", "Missing informations"});
}

// Expected only when the tkinter answer is y in either case; a "yes" adds
// --windows-console-mode=disable to the file, and a "no" leaves it out.
std::string terminal_question()
{
    return tcl_list({"tk_messageBox", "-icon", "question", "-type", "yesno", "-title", "Terminal usage", "-message",
                     "Do you wish to disable the terminal while running your app?"});
}

// output must already have backslashes, as in the message the form builds from the output folder.
std::string success_question(const std::string& output)
{
    return tcl_list({"tk_messageBox", "-icon", "question", "-type", "yesno", "-title", "Success!", "-message",
                     "The file 'Build.bat' was built successfully at " + output + ", do you wish to run it?"});
}

class BuildAction : public LiveForm {
protected:
    // Derived from the base fixture's folder; output below is derived from it in turn, so it must
    // be declared after it.
    fs::path out = folder / "out";
    // The output folder as build turns it: "\" between components.
    std::string output = with_backslashes(out.string());

    // The base setup has to run before anything else; the folder is then created so that a write
    // into out can succeed.
    void SetUp() override
    {
        LiveForm::SetUp();
        fs::create_directories(out);
    }
    // Every field filled; the Python file picked with its browse button.
    void fill_form(const std::string& tkinter_use)
    {
        // Answered by the press of button 2, the Python browse button; a path that is only typed
        // into the field leaves the build folder named None.build, as the hand-driven test shows.
        script_dialogs({"C:/src/my.app.py"});
        press(2);
        fill(Field::product_name, "My App");
        fill(Field::file_version, "1.0.0.0");
        fill(Field::file_description, "SECRET DESCRIPTION");
        fill(Field::author, "Jane");
        fill(Field::icon_path, "C:/icons/app.ico");
        fill(Field::uses_tkinter, tkinter_use);
        fill(Field::output_folder, out.string());
    }
    // All but uses_tkinter, which each test fills in its own way.
    void expect_fields_unchanged() const
    {
        const std::pair<Field, std::string> expected[] = {
            {Field::product_name, "My App"},
            {Field::file_version, "1.0.0.0"},
            {Field::file_description, "SECRET DESCRIPTION"},
            {Field::author, "Jane"},
            {Field::icon_path, "C:/icons/app.ico"},
            {Field::python_file, "C:/src/my.app.py"},
            {Field::output_folder, out.string()},
        };
        // Each mismatch names the entry number, so a failure shows which field the press changed.
        for (const auto& [which, text] : expected)
            EXPECT_EQ(field(which), text) << "entry_" << number_of(which);
    }
    // The "0 1" expected from ::file_seen below reads as: the file was absent at the terminal
    // question and present at the success question.
    void watch_batch_file() const { interp.set_global("watched_file", (out / "Build.bat").string()); }
    std::string batch_file() const { return read_file(out / "Build.bat"); }
};

TEST_F(BuildAction, WritesTheFileAfterTheTerminalQuestionAndAsksToRunIt)
{
    // Upper-case Y still leads to the terminal question; "yes" to it disables the console, and
    // "no" declines running the file.
    fill_form("Y");
    script_dialogs({"yes", "no"});
    watch_batch_file();
    press(1);

    EXPECT_EQ(dialogs(), tcl::Obj::list({terminal_question(), success_question(output)}).str());
    EXPECT_EQ(interp.eval({"set", "::file_seen"}).str(), "0 1") << "the file must come between the questions";
    // Lines end in CRLF with none after the last; each option is preceded by two blanks; the stem
    // of my.app.py drops only the last extension, giving my.app.build.
    EXPECT_EQ(batch_file(),
              "echo off && cls\r\n"
              "cd /d \"" + output + "\"\r\n"
              "python -m nuitka --product-name=\"My App\" --output-filename=\"My App\" --file-version=1.0.0.0 "
              "--company-name=\"Jane\" --standalone \"C:/src/my.app.py\"  --enable-plugin=tk-inter"
              "  --windows-console-mode=disable  --windows-icon-from-ico=\"C:/icons/app.ico\"\r\n"
              "rmdir /s /q \"" + output + "\\my.app.build\"\r\n"
              "pause\r\n"
              "del \"" + output + "\\Build.bat\"");
    // The form lowers the case only for its own decision; the field keeps what was typed.
    EXPECT_EQ(field(Field::uses_tkinter), "Y");
    expect_fields_unchanged();
}

TEST_F(BuildAction, OnlyLowerCaseYAsksTheTerminalQuestion)
{
    struct Case {
        const char* tkinter_use;
        bool asked;
    };
    // Every case reuses the same folder, so each press must overwrite the Build.bat of the
    // previous case.
    for (const Case c : {Case{"y", true}, Case{"Y", true}, Case{"yes", false}, Case{"n", false},
                         Case{" y", false}}) {
        fill_form(c.tkinter_use);
        if (c.asked)
            script_dialogs({"no", "no"});
        else
            script_dialogs({"no"});
        press(1);
        const std::string expected = c.asked ? tcl::Obj::list({terminal_question(), success_question(output)}).str()
                                             : tcl::Obj::list({success_question(output)}).str();
        EXPECT_EQ(dialogs(), expected) << c.tkinter_use;
        const bool plugin = batch_file().find("--enable-plugin=tk-inter") != std::string::npos;
        EXPECT_EQ(plugin, c.asked) << c.tkinter_use;
        // Every case answers "no", so the console option must never appear.
        EXPECT_EQ(batch_file().find("--windows-console-mode"), std::string::npos) << c.tkinter_use;
    }
}

TEST_F(BuildAction, EveryFieldButTheIconIsRequired)
{
    // Clears one required field at a time after a full fill, so only that field can cause the
    // error.
    for (Field empty : all_fields) {
        if (empty == Field::icon_path)
            continue;
        fill_form("n");
        fill(empty, "");
        script_dialogs({"ok"});
        press(1);
        EXPECT_EQ(dialogs(), tcl::Obj::list({missing_informations()}).str()) << "entry_" << number_of(empty);
        EXPECT_FALSE(fs::exists(out / "Build.bat")) << "entry_" << number_of(empty);
        // The press leaves the cleared field empty.
        EXPECT_EQ(field(empty), "");
    }
    // Clears every field, icon included, to check that the all-empty form is also refused.
    for (Field each : all_fields)
        fill(each, "");
    script_dialogs({"ok"});
    press(1);
    EXPECT_EQ(dialogs(), tcl::Obj::list({missing_informations()}).str());
    EXPECT_FALSE(fs::exists(out / "Build.bat"));
}

TEST_F(BuildAction, IconIsOptionalAndBlanksCount)
{
    fill_form("n");
    fill(Field::icon_path, "");
    // A single blank counts as filled, so no error; the description is never written into the
    // file, which the absence of SECRET confirms.
    fill(Field::file_description, " ");
    script_dialogs({"no"});
    press(1);
    EXPECT_EQ(dialogs(), tcl::Obj::list({success_question(output)}).str());
    EXPECT_EQ(batch_file().find("--windows-icon-from-ico"), std::string::npos);
    EXPECT_EQ(batch_file().find("SECRET"), std::string::npos);
}

TEST_F(BuildAction, FailedWriteEndsThePressAndTheNextPressWorks)
{
    fill_form("y");
    // A folder that does not exist: the terminal question is still asked, then the write fails.
    fill(Field::output_folder, (folder / "missing").string());
    script_dialogs({"yes"});
    // The write error must reach the caller of press as a tcl::Error; the success question never
    // comes and the folder is not created.
    try {
        press(1);
        FAIL() << "the failed write was swallowed";
    } catch (const tcl::Error& e) {
        EXPECT_NE(std::string(e.what()).find("cannot open"), std::string::npos) << e.what();
    }
    EXPECT_EQ(dialogs(), tcl::Obj::list({terminal_question()}).str());
    EXPECT_FALSE(fs::exists(folder / "missing"));

    // Pointing the form at the existing folder again must make the next press work as usual.
    fill(Field::output_folder, out.string());
    script_dialogs({"yes", "no"});
    press(1);
    EXPECT_EQ(dialogs(), tcl::Obj::list({terminal_question(), success_question(output)}).str());
    EXPECT_TRUE(fs::exists(out / "Build.bat"));
}

TEST_F(BuildAction, CharacterOutsideTheCodePageLeavesAnEmptyFileAndTheNextPressWorks)
{
    const test_support::EnvironmentVariable locale("LC_ALL", "C");  // a character set of ASCII alone
    // An older file in place shows that a failed encoding still empties it rather than leaving the
    // old text.
    std::ofstream(out / "Build.bat") << "an older build file";
    fill_form("n");
    // A character outside ASCII, which the C locale cannot represent; with tkinter "n" the failure
    // comes before any dialog.
    fill(Field::author, "Jos\xC3\xA9");
    script_dialogs({});
    try {
        press(1);
        FAIL() << "the write went through";
    } catch (const tcl::Error& e) {
        EXPECT_NE(std::string(e.what()).find("cannot represent"), std::string::npos) << e.what();
    }
    EXPECT_EQ(dialogs(), "");
    EXPECT_EQ(fs::file_size(out / "Build.bat"), 0u);

    fill(Field::author, "Jose");
    script_dialogs({"no"});
    press(1);
    EXPECT_EQ(dialogs(), tcl::Obj::list({success_question(output)}).str());
    EXPECT_NE(batch_file().find("--company-name=\"Jose\""), std::string::npos) << batch_file();
}

TEST_F(BuildAction, NoLeavesTheFileAndASecondPressRewritesIt)
{
    fill_form("n");
    script_dialogs({"no"});
    press(1);
    // Cuts the first file to 3 bytes; the checks below then prove that the second press rewrites
    // it whole rather than appending.
    fs::resize_file(out / "Build.bat", 3);
    fill(Field::product_name, "Second");
    script_dialogs({"no"});
    press(1);
    EXPECT_EQ(dialogs(), tcl::Obj::list({success_question(output)}).str());
    EXPECT_NE(batch_file().find("--product-name=\"Second\""), std::string::npos);
    EXPECT_TRUE(batch_file().starts_with("echo off && cls\r\n")) << batch_file();
    EXPECT_TRUE(batch_file().ends_with("\\Build.bat\"")) << batch_file();
}

TEST_F(BuildAction, OutputTypedWithTrailingSeparatorIsUsedUnchanged)
{
    fill_form("n");
    // The trailing slash becomes a trailing backslash and is kept, so the del line holds a double
    // backslash before Build.bat.
    fill(Field::output_folder, out.string() + "/");
    script_dialogs({"no"});
    press(1);
    EXPECT_EQ(dialogs(), tcl::Obj::list({success_question(output + "\\")}).str());
    EXPECT_NE(batch_file().find("del \"" + output + "\\\\Build.bat\""), std::string::npos);
}

TEST_F(BuildAction, PicksBeyondTheBasicPlaneReachTheFileAsTheyAreOnDisk)
{
    // Tk's own dialogs read names from the disk in the system encoding.
    const test_support::EnvironmentVariable locale("LC_ALL", "C.UTF-8");
    interp.eval({"encoding", "system", "utf-8"});
    // A four-byte UTF-8 sequence, a character beyond the basic plane as the test's name says.
    const std::string smile = "\xF0\x9F\x98\x80";
    const fs::path picked = folder / ("out " + smile);
    fs::create_directories(picked);
    std::ofstream(picked / ("app " + smile + ".py")) << "print()";
    // glob hands back the name as Tcl reads it from the disk, the way the browse dialogs would
    // give it.
    const auto as_the_dialog_gives = [&](const tcl::Obj& directory, const char* pattern) {
        return interp.eval({"lindex", interp.eval({"glob", "-directory", directory, pattern}), 0});
    };
    const tcl::Obj picked_folder = as_the_dialog_gives(tcl::path(folder), "out *");

    fill_form("n");
    // Button 2 picks the Python file and button 3 the output folder, each with the name as glob
    // returned it.
    script_dialogs({as_the_dialog_gives(picked_folder, "*.py")});
    press(2);
    script_dialogs({picked_folder});
    press(3);
    script_dialogs({"no"});
    press(1);

    const std::string picked_out = with_backslashes(picked.string());
    // The form keeps the file name without its .py extension and with the character intact.
    EXPECT_EQ(state.python_file_name, "app " + smile);
    // The Python path keeps its forward slashes while the output folder gets backslashes; with
    // tkinter "n" and no console question, only the icon option follows.
    EXPECT_EQ(read_file(picked / "Build.bat"),
              "echo off && cls\r\n"
              "cd /d \"" + picked_out + "\"\r\n"
              "python -m nuitka --product-name=\"My App\" --output-filename=\"My App\" --file-version=1.0.0.0 "
              "--company-name=\"Jane\" --standalone \"" + (picked / ("app " + smile + ".py")).string() +
              "\"  --windows-icon-from-ico=\"C:/icons/app.ico\"\r\n"
              "rmdir /s /q \"" + picked_out + "\\app " + smile + ".build\"\r\n"
              "pause\r\n"
              "del \"" + picked_out + "\\Build.bat\"");
}

TEST_F(BuildAction, YesRunsTheWrittenFile)
{
    // A real terminal under the name xterm and a wine that only records how it was called, so
    // "yes" can be checked without running Windows code.
    stand_in::Programs programs(folder / "programs");
    programs.real_xterm_as("xterm");
    programs.recording_wine();
    fill_form("n");
    script_dialogs({"yes"});
    press(1);
    ASSERT_TRUE(appears(programs.wine_record()));
    const std::string arguments = read_file(programs.wine_record());
    // The record starts with the working folder and then one argument per line; everything from
    // WINDOWID= on is cut off before comparing.
    EXPECT_EQ(arguments.substr(0, arguments.find("WINDOWID=")), out.string() + "\ncmd\n/c\nBuild.bat\n");
    EXPECT_TRUE(programs.release_wine());
}

// Runs a shell command line of the test (PATH may hold only stand-ins).
int shell(const std::string& command)
{
    // Returns the std::system status, which is 0 only when the command line succeeded.
    return std::system(("PATH=/usr/bin:/bin; " + command).c_str());
}

// Yes runs the file in wine's own cmd, in a real terminal, through to its
// end, whatever characters that cmd reads specially the folder's name holds.
TEST_F(BuildAction, YesRunsTheFileToItsEndWhateverTheFolderIsCalled)
{
    // The name holds &, %, ^, parentheses and ! so that cd and rmdir in the file must handle each
    // of them.
    const fs::path odd = folder / "x&y %PATH% ^z (1)!a!";
    // A non-empty build folder left behind, so rmdir /s /q must remove it together with its
    // contents.
    fs::create_directories(odd / "my.app.build");
    std::ofstream(odd / "my.app.build" / "left.over") << "from the compiler";
    WinePrefix wine(folder / "wine");
    stand_in::Programs programs(folder / "programs");
    programs.real_xterm_as("xterm");
    programs.real_wine();
    // The stand-in compiler is a Linux program on wine's PATH. Wine starts
    // such a program without waiting for it, so it only records where and
    // with what it was run; the compiler's build folder is made above.
    const fs::path python = folder / "python";
    const fs::path record = folder / "python-run";
    fs::create_directories(python);
    // The script writes to a .part file and renames it, so that appears only ever sees a complete
    // record.
    std::ofstream(python / "python.exe") << "#!/bin/sh\n{ pwd; printf '%s\\n' \"$@\"; } > '" << record.string()
                                         << ".part'\n/bin/mv '" << record.string() << ".part' '" << record.string()
                                         << "'\n";
    fs::permissions(python / "python.exe", fs::perms::owner_all);
    wine.add_to_path(python);

    fill_form("n");
    fill(Field::output_folder, odd.string());
    script_dialogs({"yes"});
    press(1);

    // A fresh prefix takes wine a while.
    ASSERT_TRUE(appears(record, std::chrono::minutes(2))) << "python was not run";
    // The working folder proves that cd /d reached the odd folder; the arguments arrive without
    // the quotes cmd removed.
    EXPECT_EQ(read_file(record), odd.string() +
                                 "\n-m\nnuitka\n--product-name=My App\n--output-filename=My App\n"
                                 "--file-version=1.0.0.0\n--company-name=Jane\n--standalone\nC:/src/my.app.py\n"
                                 "--windows-icon-from-ico=C:/icons/app.ico\n");
    // The folder disappears only if the rmdir line ran in the right folder.
    ASSERT_TRUE(eventually([&] { return !fs::exists(odd / "my.app.build"); }))
        << "the build folder was not removed";
    // The file waits for a key in its terminal, then deletes itself.
    ASSERT_EQ(shell("timeout 10 xdotool search --sync --name '^Tovrin build$' > '" + folder.string() + "/window'"), 0)
        << "no terminal titled Tovrin build";
    // Parsing and printing again drops the newline xdotool wrote after the window number.
    const std::string window = std::to_string(std::stoul(read_file(folder / "window")));
    EXPECT_TRUE(fs::exists(odd / "Build.bat"));
    // Each try focuses the terminal, presses Return and waits up to five seconds for Build.bat to
    // delete itself; tries repeat until that happens.
    EXPECT_TRUE(eventually(
        [&] {
            shell("xdotool windowfocus --sync " + window + " && xdotool key Return");
            return eventually([&] { return !fs::exists(odd / "Build.bat"); }, std::chrono::seconds(5));
        }))
        << "Build.bat is still there";
    // Both the build folder and Build.bat are gone, so nothing else was left in the folder.
    EXPECT_TRUE(fs::is_empty(odd));
}

}  // namespace
