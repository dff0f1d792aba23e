// Lenient decoding of received text: every byte that does not decode
// becomes U+FFFD and decoding goes on.
#include <gtest/gtest.h>
#include <stdexcept>

#include "platform.h"

namespace {

struct Case {
    const char* charset;
    std::string bytes;
    std::string utf8;
};

TEST(DecodeCharsetLenient, DecodesAndReplaces)
{
    const Case cases[] = {
        {"utf-8", "2.0 \xC3\xA9t\xC3\xA9", "2.0 \xC3\xA9t\xC3\xA9"},
        {"UTF-8", "a\xFF" "b", "a\xEF\xBF\xBD" "b"},
        {"utf-8", "a\xC3", "a\xEF\xBF\xBD"},                                      // cut short at the end
        {"utf-8", "\xED\xA0\x80" "x", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "x"},  // a surrogate
        {"iso-8859-1", "\xE9\xFF\x80", "\xC3\xA9\xC3\xBF\xC2\x80"},
        {"windows-1252", "\x80\x81" "z", "\xE2\x82\xAC\xEF\xBF\xBD" "z"},         // 0x81 is undefined
        {"Shift_JIS", "\x82\xA0", "\xE3\x81\x82"},
        {"utf-16le", std::string("a\0\x3D\xD8", 4), "a\xEF\xBF\xBD\xEF\xBF\xBD"},  // a lone high surrogate
        {"us-ascii", "ok\x80", "ok\xEF\xBF\xBD"},
        {"utf-8", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::decode_charset_lenient(c.bytes, c.charset), c.utf8) << c.charset;
}

TEST(DecodeCharsetLenient, RefusesUnknownAndDecoratedNames)
{
    for (const char* name : {"x-no-such-charset", "utf-8//IGNORE", "UTF-8//TRANSLIT", "", "utf 8"})
        EXPECT_THROW(platform::decode_charset_lenient("abc", name), std::invalid_argument) << name;
}

}  // namespace
