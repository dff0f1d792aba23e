// Files as platform.h promises them: bytes in and out unchanged under either
// separator, creation that truncates, failures that name the file on one
// line, and a handle that is closed exactly once whoever holds it.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "files.h"
#include "platform.h"
#include "temp_folder.h"
#include "test_system.h"

namespace fs = std::filesystem;

namespace {

using test_support::read_file;
using test_support::utf8;

// A folder whose name needs more than the ANSI code page and more than the
// Basic Multilingual Plane.
class FileTest : public testing::Test {
protected:
    // Declared before base and folder, which are built from its path in this order.
    test_support::TempFolder temp;
    fs::path base = temp.path() / u8"\u00DCn\u00EF \u4E2D \U0001F600";
    fs::path folder = base / u8"sub \u00E9";
    // Creates base as well, as a parent of folder.
    void SetUp() override { fs::create_directories(folder); }
};

TEST_F(FileTest, RoundTripsBytesUnderEitherSeparator)
{
    // The length is needed because of the NUL; the CR LF, lone LF and high bytes show any
    // text-mode translation.
    const std::string content("a\r\nb\n\0\xFF\xE9", 8);
    for (const char* separator : {"\\", "/"}) {
        // utf8(base) keeps the platform's own separators, so the path mixes both kinds where they
        // differ.
        const std::string path = utf8(base) + separator + "sub \u00E9" + separator + "out.txt";
        auto written = platform::File::create_or_truncate(path);
        written.write_all(content);
        // Closed before reading, so every byte has reached the file.
        written.close();
        EXPECT_EQ(read_file(folder / "out.txt"), content) << separator;
        auto read = platform::File::open_for_reading(path);
        EXPECT_EQ(read.read_all(), content) << separator;
    }
}

TEST_F(FileTest, CreateTruncatesAnExistingFile)
{
    // Without truncation, writing "new" over this would leave "newuch longer old content".
    std::ofstream(folder / "old.txt") << "a much longer old content";
    auto file = platform::File::create_or_truncate(utf8(folder / "old.txt"));
    file.write_all("new");
    file.close();
    EXPECT_EQ(read_file(folder / "old.txt"), "new");
}

TEST_F(FileTest, ReadsLargeFilesWhole)
{
    std::string content;
    // Appends "0\r\n1\r\n2\r\n..." until the content reaches 100000 bytes, so a read that stopped
    // after a first part would fail the comparison.
    for (int i = 0; content.size() < 100000; ++i)
        content += std::to_string(i) + "\r\n";
    // Binary, so the CR LF pairs stay exactly as the comparison expects.
    std::ofstream(folder / "large.txt", std::ios::binary) << content;
    EXPECT_EQ(platform::File::open_for_reading(utf8(folder / "large.txt")).read_all(), content);
}

TEST_F(FileTest, OthersMayReadAFileHeldOpen)
{
    std::ofstream(folder / "version.txt", std::ios::binary) << "1.1.0";
    auto held = platform::File::open_for_reading(utf8(folder / "version.txt"));
    // Opening the file elsewhere while it is held shows that the handle allows others to read it.
    EXPECT_EQ(read_file(folder / "version.txt"), "1.1.0");
    EXPECT_EQ(held.read_all(), "1.1.0");
}

TEST_F(FileTest, FailuresNameTheFileOnOneLine)
{
    // Neither the no-such folder nor version.txt exists in this test's own folder, so both opens
    // must fail.
    const std::string missing_folder = utf8(folder) + "\\no-such\\Build.bat";
    const std::string missing_file = utf8(folder) + "\\version.txt";
    for (const auto& [path, open] :
         {std::pair{missing_folder, &platform::File::create_or_truncate},
          std::pair{missing_file, &platform::File::open_for_reading}}) {
        try {
            open(path);
            // Reached only when the open did not throw.
            ADD_FAILURE() << "opened " << path;
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("cannot open '" + path + "': "), std::string::npos) << message;
            EXPECT_EQ(message.find_first_of("\r\n"), std::string::npos) << message;
            // "cannot open '" and "': " take 16 characters, so at least 5 more must describe the
            // failure.
            EXPECT_GT(message.size(), path.size() + 20) << "no description of the failure: " << message;
        }
    }
    // A failed create must not make the missing folders.
    EXPECT_FALSE(fs::exists(folder / "no-such"));
}

TEST_F(FileTest, ClosingTwiceAndMovingAreHarmless)
{
    auto first = platform::File::create_or_truncate(utf8(folder / "moved.txt"));
    platform::File second = std::move(first);
    second.write_all("kept");
    second.close();
    // A second close must neither throw nor touch another handle.
    second.close();
    EXPECT_EQ(read_file(folder / "moved.txt"), "kept");
}

// Whoever holds the handle last closes it, once: a File moved from leaves
// it open, a File moved onto closes the one it held, the destructor closes.
TEST_F(FileTest, TheHandleIsClosedByItsLastHolder)
{
    const fs::path first = folder / "first.txt";
    const fs::path second = folder / "second.txt";
    // An optional, so it can take a moved File and later run its destructor at a chosen point.
    std::optional<platform::File> taker;
    {
        auto holder = platform::File::create_or_truncate(utf8(first));
        // holder's destructor runs at the end of this block, after it has been moved from.
        taker.emplace(std::move(holder));
    }
    EXPECT_TRUE(test_system::is_open_in_this_process(first)) << "the File moved from closed it";
    {
        auto other = platform::File::create_or_truncate(utf8(second));
        *taker = std::move(other);
        EXPECT_FALSE(test_system::is_open_in_this_process(first)) << "the File moved onto kept its own open";
    }
    EXPECT_TRUE(test_system::is_open_in_this_process(second)) << "the File moved from closed it";
    taker->write_all("kept");
    // Runs the destructor, the last holder of second.txt.
    taker.reset();
    EXPECT_FALSE(test_system::is_open_in_this_process(second)) << "the destructor did not close it";
    // The write made through the moved handle reached the file.
    EXPECT_EQ(read_file(second), "kept");
}

TEST_F(FileTest, CloseEndsTheUseOfTheFile)
{
    auto file = platform::File::create_or_truncate(utf8(folder / "closed.txt"));
    file.close();
    EXPECT_FALSE(test_system::is_open_in_this_process(folder / "closed.txt"));
    // After close, use fails with an exception rather than going through a handle that is gone.
    EXPECT_THROW(file.write_all("late"), std::runtime_error);
    EXPECT_THROW(file.read_all(), std::runtime_error);
}

}  // namespace
