// UTF-16 and UTF-32 without a byte order mark, which Windows reads
// big-endian (glibc's iconv reads them little-endian on Linux).
#include <gtest/gtest.h>
#include <string>

#include "platform.h"

namespace {

TEST(CharsetDecodingOnWindows, Utf16AndUtf32WithoutAByteOrderMarkAreBigEndian)
{
    EXPECT_EQ(platform::decode_charset_lenient(std::string("\0a\0b", 4), "utf-16"), "ab");
    EXPECT_EQ(platform::decode_charset_lenient(std::string("\0\0\0a", 4), "utf-32"), "a");
}

}  // namespace
