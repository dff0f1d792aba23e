// Lenient decoding of received text: every byte that does not decode
// becomes U+FFFD and decoding goes on.
#include <gtest/gtest.h>
#include <optional>

#include "platform.h"

namespace {

// n times U+FFFD.
std::string replaced(int n)
{
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "\xEF\xBF\xBD";
    return text;
}

struct Case {
    const char* charset;
    std::string bytes;
    std::string utf8;
};

TEST(DecodeCharsetLenient, DecodesAndReplaces)
{
    const Case cases[] = {
        {"utf-8", "2.0 \xC3\xA9t\xC3\xA9", "2.0 \xC3\xA9t\xC3\xA9"},
        {"UTF-8", "a\xFF" "b", "a" + replaced(1) + "b"},
        {"utf-8", "a\xC3", "a" + replaced(1)},                   // cut short at the end
        {"utf-8", "\xED\xA0\x80" "x", replaced(3) + "x"},          // a surrogate
        {"utf-8", "\xF4\x90\x80\x80", replaced(4)},               // above U+10FFFF
        {"utf-8", "\xF8\x88\x80\x80\x80!", replaced(5) + "!"},     // five bytes
        {"utf-8", "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
        {"iso-8859-1", "\xE9\xFF\x80", "\xC3\xA9\xC3\xBF\xC2\x80"},
        {"windows-1252", "\x80\x81" "z", "\xE2\x82\xAC" + replaced(1) + "z"},  // 0x81 is undefined
        {"Shift_JIS", "\x82\xA0", "\xE3\x81\x82"},
        {"utf-16le", std::string("a\0\x3D\xD8", 4), "a" + replaced(1)},  // a lone high surrogate
        // After a bad unit the rest stays aligned, in the byte order of the BOM.
        {"utf-16", std::string("\xFE\xFF\0a\xDC\0\0b\0c", 10), "a" + replaced(1) + "bc"},
        {"utf-16", std::string("\xFF\xFEx\0\0\xDCy\0", 8), "x" + replaced(1) + "y"},
        {"utf-32le", std::string("z\0\0\0\0\0\x11\0!\0\0\0", 12), "z" + replaced(1) + "!"},
        {"us-ascii", "ok\x80", "ok" + replaced(1)},
        {"utf-8", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::decode_charset_lenient(c.bytes, c.charset), c.utf8) << c.charset;
}

TEST(DecodeCharsetLenient, KnowsNoUnknownOrDecoratedNames)
{
    for (const char* name : {"x-no-such-charset", "utf-8//IGNORE", "UTF-8//TRANSLIT", "", "utf 8"})
        EXPECT_EQ(platform::decode_charset_lenient("abc", name), std::nullopt) << name;
}

}  // namespace
