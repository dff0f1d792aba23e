#include "platform.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class FileTest : public testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("tovrin-file-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(folder / "sub"); }
    void TearDown() override { fs::remove_all(folder); }
    static std::string slurp(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(FileTest, BackslashSeparatesComponents)
{
    const std::string path = folder.string() + "\\sub\\out.txt";
    auto file = platform::File::create_or_truncate(path);
    file.write_all("a\r\nb");
    file.close();
    EXPECT_EQ(slurp(folder / "sub" / "out.txt"), "a\r\nb");
}

TEST_F(FileTest, CreateTruncatesAnExistingFile)
{
    std::ofstream(folder / "old.txt") << "a much longer old content";
    auto file = platform::File::create_or_truncate((folder / "old.txt").string());
    file.write_all("new");
    file.close();
    EXPECT_EQ(slurp(folder / "old.txt"), "new");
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
