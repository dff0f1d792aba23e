#include "platform.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>

#include "files.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

using test_support::read_file;

class FileTest : public testing::Test {
protected:
    void SetUp() override { fs::create_directories(folder / "sub"); }
    test_support::TempFolder temp;
    const fs::path& folder = temp.path();
};

TEST_F(FileTest, BackslashSeparatesComponents)
{
    const std::string path = folder.string() + "\\sub\\out.txt";
    auto file = platform::File::create_or_truncate(path);
    file.write_all("a\r\nb");
    file.close();
    EXPECT_EQ(read_file(folder / "sub" / "out.txt"), "a\r\nb");
}

TEST_F(FileTest, CreateTruncatesAnExistingFile)
{
    std::ofstream(folder / "old.txt") << "a much longer old content";
    auto file = platform::File::create_or_truncate((folder / "old.txt").string());
    file.write_all("new");
    file.close();
    EXPECT_EQ(read_file(folder / "old.txt"), "new");
}

TEST_F(FileTest, ReadAllReturnsTheBytesUnchanged)
{
    std::ofstream(folder / "in.txt", std::ios::binary) << "\xEF\xBB\xBF" "1.2\r\n";
    auto file = platform::File::open_for_reading((folder / "in.txt").string());
    EXPECT_EQ(file.read_all(), "\xEF\xBB\xBF" "1.2\r\n");
}

TEST_F(FileTest, FailuresNameTheFile)
{
    const std::string missing = (folder / "no-such" / "Build.bat").string();
    try {
        platform::File::create_or_truncate(missing);
        FAIL() << "opening inside a missing folder succeeded";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }
    EXPECT_THROW(platform::File::open_for_reading((folder / "version.txt").string()), std::runtime_error);
}

}  // namespace
