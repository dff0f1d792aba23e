/*
 * Tests the two steps behind the build button apart from the form: compose_build_bat turns form
 * values, the picked Python file stem and a terminal-question callback into batch text with "\n"
 * between lines, and write_build_bat stores that text as Build.bat with CRLF line ends in the ANSI
 * code page. Golden cases pin the text byte for byte and how often the callback is called. The
 * WriteBatch tests cover replacing an older file, trailing-backslash and relative folders,
 * encoding, and folders that cannot take the file. Each test gets a fresh temporary folder and the
 * locale the BatchFolder fixture sets.
 */
#include "build_bat.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <vector>

#include "current_directory.h"
#include "files.h"
#include "temp_folder.h"
#include "test_system.h"

namespace fs = std::filesystem;

namespace {

using test_support::read_file;

// Puts end between lines but not after the last: {"a","b"} with "\r\n" gives "a\r\nb"; an empty
// vector gives "".
std::string joined(const std::vector<std::string>& lines, const char* end)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? end : "") + lines[i];
    return text;
}

// A fresh folder per test, removed afterwards; the locale is the one the
// test sets (the ANSI code page follows LC_ALL), UTF-8 unless it sets another.
class BatchFolder : public testing::Test {
protected:
    // Set in the constructor, before any test body, which may switch to another locale afterwards.
    BatchFolder() { locale.use("C.UTF-8"); }

    test_support::TempFolder temp;
    // A reference into temp, valid only because temp is declared and so constructed first.
    const fs::path& folder = temp.path();
    test_system::AnsiLocale locale;
};

// ---- the text, byte for byte ---------------------------------------------

struct GoldenCase {
    const char* what;
    BatchValues values;
    // nullopt stands for no Python file picked, which puts None in the build folder name; an empty
    // string stands for a cancelled last pick.
    std::optional<std::string> python_file_name;
    std::optional<bool> terminal_answer;  // nothing: the question must not come
    std::vector<std::string> lines;
};

// The order is product name, version, author, tkinter answer, Python file, icon, output folder, as
// the expected lines show.
BatchValues form(std::string tkinter_use, std::string icofile = "")
{
    return {"MyApp", "1.2.3.4", "Jane Doe", std::move(tkinter_use), "C:/src/app.py", std::move(icofile),
            "C:\\Builds\\app"};
}

// The third line with no optional flags; each flag is appended with two leading blanks.
const std::string head = "python -m nuitka --product-name=\"MyApp\" --output-filename=\"MyApp\" "
                         "--file-version=1.2.3.4 --company-name=\"Jane Doe\" --standalone \"C:/src/app.py\"";

// Six lines; stem names the build folder that rmdir removes.
std::vector<std::string> usual_lines(const std::string& line3, const std::string& stem = "app")
{
    return {"echo off && cls", "cd /d \"C:\\Builds\\app\"", line3,
            "rmdir /s /q \"C:\\Builds\\app\\" + stem + ".build\"", "pause", "del \"C:\\Builds\\app\\Build.bat\""};
}

// "Y" asks nothing here, because lower-casing happens in the form; a blank icon is still written;
// percent signs are doubled and quotes kept; a drive root yields a double backslash; an unquoted
// blank version leaves two spaces.
const GoldenCase golden_cases[] = {
    {"tkinter, console disabled", form("y"), "app", true,
     usual_lines(head + "  --enable-plugin=tk-inter  --windows-console-mode=disable")},
    {"tkinter, console kept", form("y"), "app", false, usual_lines(head + "  --enable-plugin=tk-inter")},
    {"yes is not y", form("yes"), "app", std::nullopt, usual_lines(head)},
    {"no tkinter", form("n"), "app", std::nullopt, usual_lines(head)},
    {"upper case reaches here lower-cased only", form("Y"), "app", std::nullopt, usual_lines(head)},
    {"a blank before y", form(" y"), "app", std::nullopt, usual_lines(head)},
    {"icon of blanks", form("n", "   "), "app", std::nullopt,
     usual_lines(head + "  --windows-icon-from-ico=\"   \"")},
    {"every option, in order", form("y", "C:/icons/app.ico"), "app", true,
     usual_lines(head + "  --enable-plugin=tk-inter  --windows-console-mode=disable"
                        "  --windows-icon-from-ico=\"C:/icons/app.ico\"")},
    {"no Python file picked", form("n"), std::nullopt, std::nullopt, usual_lines(head, "None")},
    {"last pick cancelled", form("n"), "", std::nullopt, usual_lines(head, "")},
    {"stem of another file than the typed one", form("n"), "other.tool", std::nullopt,
     usual_lines(head, "other.tool")},
    {"drive root as output",
     {"MyApp", "1.0", "Jane Doe", "n", "D:/app.py", "", "D:\\"}, "app", std::nullopt,
     {"echo off && cls", "cd /d \"D:\\\"",
      "python -m nuitka --product-name=\"MyApp\" --output-filename=\"MyApp\" --file-version=1.0 "
      "--company-name=\"Jane Doe\" --standalone \"D:/app.py\"",
      "rmdir /s /q \"D:\\\\app.build\"", "pause", "del \"D:\\\\Build.bat\""}},
    {"relative output",
     {"MyApp", "1.0", "Jane Doe", "n", "app.py", "", "builds\\app"}, "app", std::nullopt,
     {"echo off && cls", "cd /d \"builds\\app\"",
      "python -m nuitka --product-name=\"MyApp\" --output-filename=\"MyApp\" --file-version=1.0 "
      "--company-name=\"Jane Doe\" --standalone \"app.py\"",
      "rmdir /s /q \"builds\\app\\app.build\"", "pause", "del \"builds\\app\\Build.bat\""}},
    {"quotes stay, percent signs doubled",
     {"My \"Tool\" 100%", "1.0%", "A&B %USERNAME%", "n", "C:/src/50%/a\"b.py", "C:/%TEMP%/i.ico",
      "C:\\100%\\out"},
     "50%off", std::nullopt,
     {"echo off && cls", "cd /d \"C:\\100%%\\out\"",
      "python -m nuitka --product-name=\"My \"Tool\" 100%%\" --output-filename=\"My \"Tool\" 100%%\" "
      "--file-version=1.0%% --company-name=\"A&B %%USERNAME%%\" --standalone \"C:/src/50%%/a\"b.py\""
      "  --windows-icon-from-ico=\"C:/%%TEMP%%/i.ico\"",
      "rmdir /s /q \"C:\\100%%\\out\\50%%off.build\"", "pause", "del \"C:\\100%%\\out\\Build.bat\""}},
    {"blanks only", {" ", " ", " ", "n", " ", "", " "}, " ", std::nullopt,
     {"echo off && cls", "cd /d \" \"",
      "python -m nuitka --product-name=\" \" --output-filename=\" \" --file-version=  "
      "--company-name=\" \" --standalone \" \"",
      "rmdir /s /q \" \\ .build\"", "pause", "del \" \\Build.bat\""}},
};

void PrintTo(const GoldenCase& c, std::ostream* out) { *out << c.what; }

class GoldenBatch : public BatchFolder, public testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenBatch, TextAndFileBytes)
{
    const GoldenCase& c = GetParam();
    int questions = 0;
    // The callback counts calls; value_or(false) answers a question that should not come, and the
    // count check then fails.
    const std::string code = compose_build_bat(c.values, c.python_file_name, [&] {
        ++questions;
        return c.terminal_answer.value_or(false);
    });
    EXPECT_EQ(questions, c.terminal_answer ? 1 : 0);
    EXPECT_EQ(code, joined(c.lines, "\n"));

    // Writes the composed text as-is, so the file must equal the same lines joined with CRLF.
    write_build_bat(folder.string(), code);
    EXPECT_EQ(read_file(folder / "Build.bat"), joined(c.lines, "\r\n"));
}

// Replaces every non-alphanumeric character so each description is a valid test name, e.g. "no
// tkinter" becomes "no_tkinter".
INSTANTIATE_TEST_SUITE_P(Forms, GoldenBatch, testing::ValuesIn(golden_cases),
                         [](const testing::TestParamInfo<GoldenCase>& info) {
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// ---- where the file lands -------------------------------------------------

using WriteBatch = BatchFolder;

TEST_F(WriteBatch, ReplacesAnExistingFile)
{
    // 500 bytes of old content must be truncated, not partly overwritten, by the 4-byte result.
    std::ofstream(folder / "Build.bat") << std::string(500, 'x');
    write_build_bat(folder.string(), "a\nb");
    EXPECT_EQ(read_file(folder / "Build.bat"), "a\r\nb");
}

TEST_F(WriteBatch, OutputWithTrailingBackslash)
{
    // A backslash at the end of the folder still puts the file inside that folder.
    write_build_bat(folder.string() + "\\", "echo off");
    EXPECT_EQ(read_file(folder / "Build.bat"), "echo off");
}

TEST_F(WriteBatch, RelativeOutputFollowsTheCurrentFolder)
{
    fs::create_directories(folder / "rel" / "sub");
    {
        // The relative folder, with a backslash between parts, is resolved from the current
        // folder, which is restored at the end of the block before the file is read.
        const test_support::CurrentDirectory in(folder);
        write_build_bat("rel\\sub", "x\ny\n");
    }
    EXPECT_EQ(read_file(folder / "rel" / "sub" / "Build.bat"), "x\r\ny\r\n");
}

TEST_F(WriteBatch, TextInTheAnsiCodePage)
{
    // UTF-8 input is converted to the locale's ANSI code page, not copied byte for byte.
    write_build_bat(folder.string(), "caf\xC3\xA9");
    EXPECT_EQ(read_file(folder / "Build.bat"), test_system::cafe_in_ansi);
}

// Folders that cannot take the file, also for root.
TEST_F(WriteBatch, FailsWhereTheFileCannotBeCreated)
{
    std::ofstream(folder / "plain-file") << "not a folder";
    fs::create_directories(folder / "taken" / "Build.bat");
    // A missing folder, a plain file, a folder already holding a folder named Build.bat, and a
    // 300-character name; each must throw and leave no regular Build.bat.
    const std::string cases[] = {
        (folder / "missing").string(),
        (folder / "plain-file").string(),
        (folder / "taken").string(),
        (folder / std::string(300, 'n')).string(),
    };
    for (const std::string& output : cases) {
        EXPECT_THROW(write_build_bat(output, "echo off"), std::runtime_error) << output;
        // The error_code form keeps is_regular_file from throwing on the paths that pass through a
        // file or are too long.
        std::error_code unreachable;
        EXPECT_FALSE(fs::is_regular_file(output + "/Build.bat", unreachable)) << output;
    }
}

TEST_F(WriteBatch, CharacterOutsideTheCodePageLeavesAnEmptyClosedFile)
{
    // Switches to a narrow code page in which the text below cannot be represented.
    locale.use_narrow();
    std::ofstream(folder / "Build.bat") << "an older build file";
    try {
        write_build_bat(folder.string(), "echo off\ncd /d \"C:\\Caf" + test_system::unrepresentable + "\"");
        FAIL() << "the write went through";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("cannot represent"), std::string::npos) << e.what();
    }
    // The older file still exists but has been emptied, and no handle to it stays open in this
    // process.
    EXPECT_TRUE(fs::exists(folder / "Build.bat"));
    EXPECT_EQ(fs::file_size(folder / "Build.bat"), 0u);
    EXPECT_FALSE(test_system::is_open_in_this_process(folder / "Build.bat"));
}

}  // namespace
