#include "platform.h"

#include <gtest/gtest.h>
#include <stdexcept>

#include "environment_variable.h"

namespace {

// The ANSI conversions follow LC_ALL/LC_CTYPE of the environment.
class AnsiText : public testing::Test {
protected:
    void use_locale(const char* name) { locale.set(name); }
    test_support::EnvironmentVariable locale{"LC_ALL"};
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

TEST_F(AnsiText, RefusalNamesTheFirstCharacterThatDoesNotFit)
{
    use_locale("C");
    struct Case {
        const char* text;
        const char* named;
    };
    for (const Case c : {Case{"Caf\xC3\xA9 \xE2\x82\xAC", "'\xC3\xA9' (U+00E9)"},
                         Case{"x \xE2\x82\xAC", "'\xE2\x82\xAC' (U+20AC)"},
                         Case{"ok \xF0\x9F\x98\x80", "'\xF0\x9F\x98\x80' (U+1F600)"}}) {
        try {
            platform::encode_ansi(c.text);
            ADD_FAILURE() << c.text << " was encoded";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("character ") + c.named + " that"), std::string::npos)
                << e.what();
        }
    }
}

TEST_F(AnsiText, Utf8LocaleRefusesMalformedBytes)
{
    use_locale("C.UTF-8");
    EXPECT_THROW(platform::decode_ansi("1.2\xFF"), std::runtime_error);
    EXPECT_THROW(platform::decode_ansi("\xC3"), std::runtime_error);  // cut short
}

}  // namespace
