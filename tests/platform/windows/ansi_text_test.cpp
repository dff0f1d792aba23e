// Text files in the ANSI code page, which wine takes from the locale it runs
// under: the Cp936 tests run in a ctest entry of their own with a Chinese
// locale, the others under a Western one (code page 1252).
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include "platform.h"
#include "windows/helpers/windows_api.h"

namespace {

template <unsigned code_page>
class InCodePage : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(::GetACP(), code_page) << "the test runs under the wrong locale";
        ASSERT_EQ(platform::ansi_charset_name(), "cp" + std::to_string(code_page));
    }
};
using AnsiCp1252 = InCodePage<1252>;
using Cp936Ansi = InCodePage<936>;

struct Pair {
    std::string utf8;
    std::string ansi;
};

void expect_round_trips(std::initializer_list<Pair> pairs)
{
    for (const Pair& pair : pairs) {
        EXPECT_EQ(platform::encode_ansi(pair.utf8), pair.ansi) << pair.utf8;
        EXPECT_EQ(platform::decode_ansi(pair.ansi), pair.utf8) << pair.utf8;
    }
}

// The refusal of an encoding, which must name `named` as the first character
// that does not fit.
void expect_refusal_naming(const std::string& utf8, const std::string& named)
{
    try {
        const std::string encoded = platform::encode_ansi(utf8);
        ADD_FAILURE() << utf8 << " was encoded as " << encoded;
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("character " + named + " that"), std::string::npos) << message;
        EXPECT_NE(message.find("cp" + std::to_string(::GetACP())), std::string::npos) << message;
    }
}

// The refusal of a decoding, which must name the offending byte and where
// it is.
void expect_undefined_byte(const std::string& bytes, const std::string& named)
{
    try {
        const std::string decoded = platform::decode_ansi(bytes);
        ADD_FAILURE() << "decoded as " << decoded;
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("byte " + named + " that"), std::string::npos) << e.what();
    }
}

TEST_F(AnsiCp1252, RoundTripsWhatTheCodePageHolds)
{
    expect_round_trips({
        {"", ""},
        {"Caf\xC3\xA9 100% \"x\"\r\n", "Caf\xE9 100% \"x\"\r\n"},
        {"\xE2\x82\xAC 5", "\x80 5"},
        {"\xC5\xB8\xC3\xBF", "\x9F\xFF"},
    });
}

TEST_F(AnsiCp1252, RefusalNamesTheFirstCharacterThatDoesNotFit)
{
    expect_refusal_naming("ab\xE4\xB8\xAD" "cd", "'\xE4\xB8\xAD' (U+4E2D)");
    expect_refusal_naming("\xC3\xA9 \xF0\x9F\x98\x80 \xE4\xB8\xAD", "'\xF0\x9F\x98\x80' (U+1F600)");
    // Windows would write "a" for it: a best fit is no fit.
    expect_refusal_naming("\xC4\x81", "'\xC4\x81' (U+0101)");
}

TEST_F(AnsiCp1252, RefusesTextThatIsNotUtf8)
{
    for (const char* text : {"1.2\xFF", "\xC3", "\xED\xA0\x80"})
        EXPECT_THROW(platform::encode_ansi(text), std::runtime_error) << text;
}

TEST_F(AnsiCp1252, RefusesTheBytesTheCodePageLeavesUndefined)
{
    expect_undefined_byte("ok\x81", "0x81 at offset 2");
    for (const char* undefined : {"0x8D", "0x8F", "0x90", "0x9D"}) {
        const char byte = static_cast<char>(std::stoi(undefined, nullptr, 16));
        expect_undefined_byte(std::string("\xE9") + byte, std::string(undefined) + " at offset 1");
    }
}

TEST_F(Cp936Ansi, RoundTripsChineseText)
{
    expect_round_trips({
        {"\xE4\xB8\xAD", "\xD6\xD0"},
        {"C:\\\xE4\xB8\xAD\xE6\x96\x87\\Build.bat", "C:\\\xD6\xD0\xCE\xC4\\Build.bat"},
    });
}

TEST_F(Cp936Ansi, RefusesCharactersAndPairsItDoesNotDefine)
{
    expect_refusal_naming("\xE4\xB8\xAD \xF0\x9F\x98\x80", "'\xF0\x9F\x98\x80' (U+1F600)");
    expect_undefined_byte("x\xD6\x20", "0xD6 at offset 1");  // a lead byte without its trail
    expect_undefined_byte("\xD6\xD0\xD6", "0xD6 at offset 2");  // cut short
}

}  // namespace
