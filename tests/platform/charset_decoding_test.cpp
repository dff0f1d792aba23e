// Text received from elsewhere (a web page's body) decoded leniently from the
// character set it names: every sequence that does not decode becomes U+FFFD
// and decoding goes on; an unknown name is refused.
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include "platform.h"

namespace {

const std::string replacement = "\xEF\xBF\xBD";

struct Case {
    const char* charset;
    std::string bytes;
    std::string utf8;
};

TEST(CharsetDecoding, SingleAndMultiByteSets)
{
    const Case cases[] = {
        {"GBK", "\xD6\xD0", "\xE4\xB8\xAD"},
        {"gb2312", "a\xD6\x20x", "a" + replacement + " x"},  // a lead byte without its trail
        {"gbk", "\xD6\xD0\xD6", "\xE4\xB8\xAD" + replacement},
        {"big5", "\xA4\xA4", "\xE4\xB8\xAD"},
        {"euc-kr", "\xC7\xD1", "\xED\x95\x9C"},
        {"EUC-JP", "\xA4\xA2", "\xE3\x81\x82"},
        {"shift_jis", "\x82\xA0\x82", "\xE3\x81\x82" + replacement},
        {"koi8-r", "\xC1", "\xD0\xB0"},
        {"windows-1251", "\xC0\x98", "\xD0\x90" + replacement},
        {"windows-1252", "\x9F\x8D\x90", "\xC5\xB8" + replacement + replacement},
        {"iso-8859-2", "\xA3", "\xC5\x81"},
        {"ISO-8859-15", "\xA4", "\xE2\x82\xAC"},
        {"latin1", "\x81", "\xC2\x81"},
        {"ibm866", "\x80", "\xD0\x90"},
        {"macintosh", "\x8E", "\xC3\xA9"},
        {"us-ascii", "\xFF" "a", replacement + "a"},
        {"utf-8", "\xE2\x82z", replacement + replacement + "z"},
        {"utf-8", "\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},  // a BOM is text
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::decode_charset_lenient(c.bytes, c.charset), c.utf8) << c.charset;
}

TEST(CharsetDecoding, Utf16AndUtf32)
{
    const Case cases[] = {
        {"utf-16le", std::string("\xFF\xFE" "a\0", 4), "\xEF\xBB\xBF" "a"},  // the BOM stays text
        {"UTF-16BE", std::string("\xD8\x3D\xDE\x00\0!", 6), "\xF0\x9F\x98\x80!"},
        {"utf-16le", std::string("\0\xDC" "a\0", 4), replacement + "a"},  // a lone low surrogate
        {"utf-16le", std::string("a\0b", 3), "a" + replacement},         // a byte left over
        {"utf-32", std::string("\xFF\xFE\0\0a\0\0\0", 8), "a"},
        {"utf-32be", std::string("\0\0\xD8\0\0\x01\xF6\0\0\0", 10), replacement + "\xF0\x9F\x98\x80" + replacement},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::decode_charset_lenient(c.bytes, c.charset), c.utf8) << c.charset;
}

TEST(CharsetDecoding, OnlyPlainKnownNamesAreAccepted)
{
    for (const char* name : {"utf-8;q=1", " utf-8", "latin1 ", "iso-8859-99", "cp65001x", "x-user-defined2"})
        EXPECT_THROW(platform::decode_charset_lenient("abc", name), std::invalid_argument) << name;
}

}  // namespace
