#include "platform.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The ANSI conversions follow LC_ALL/LC_CTYPE of the environment.
class AnsiText : public testing::Test {
protected:
    void use_locale(const char* name) { setenv("LC_ALL", name, 1); }
    void TearDown() override { unsetenv("LC_ALL"); }
};

TEST_F(AnsiText, Utf8LocaleRoundTripsEveryCharacter)
{
    use_locale("C.UTF-8");
    EXPECT_EQ(platform::ansi_charset_name(), "UTF-8");
    const std::string text = "Caf\xC3\xA9 \xE4\xB8\xAD 100% \"x\"";
    EXPECT_EQ(platform::encode_ansi(text), text);
    EXPECT_EQ(platform::decode_ansi(text), text);
}

TEST_F(AnsiText, PlainCLocaleRefusesWhatAsciiCannotHold)
{
    use_locale("C");
    EXPECT_EQ(platform::encode_ansi("plain text\n"), "plain text\n");
    EXPECT_THROW(platform::encode_ansi("Caf\xC3\xA9"), std::runtime_error);
    EXPECT_THROW(platform::decode_ansi("\xE9"), std::runtime_error);
}

TEST_F(AnsiText, Utf8LocaleRefusesMalformedBytes)
{
    use_locale("C.UTF-8");
    EXPECT_THROW(platform::decode_ansi("1.2\xFF"), std::runtime_error);
    EXPECT_THROW(platform::decode_ansi("\xC3"), std::runtime_error);  // cut short
}

}  // namespace
