// Text files in the ANSI code page, strictly both ways: what the code page
// holds round-trips, anything else is refused with the character or byte at
// fault named. The code pages and their cases are the system's own
// (support/*/this_system.cpp): on Linux the locale's character set, chosen
// per case; on Windows the code page wine took from the test run's locale.
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform.h"
#include "this_system.h"

namespace {

using this_system::CodePage;

class AnsiText : public testing::Test {
protected:
    void SetUp() override
    {
        pages = this_system::code_pages_in_reach();
        ASSERT_FALSE(pages.empty()) << "the tests know no code page that this process can use ("
                                    << platform::ansi_charset_name() << ")";
    }
    void TearDown() override { this_system::leave_code_page(); }

    // Runs `check` in each code page in reach.
    template <typename Check>
    void in_each_code_page(Check check)
    {
        for (const CodePage& page : pages) {
            SCOPED_TRACE(page.name + " under " + page.locale);
            this_system::enter_code_page(page);
            check(page);
        }
    }

    std::vector<CodePage> pages;
};

// The message of the exception that `convert` throws, or nothing.
template <typename Convert>
std::optional<std::string> refusal(Convert convert)
{
    try {
        convert();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return std::nullopt;
}

// "what " where there is something to say.
std::string with_blank(const std::string& what)
{
    return what.empty() ? what : what + " ";
}

TEST_F(AnsiText, NamesTheCodePage)
{
    in_each_code_page([](const CodePage& page) { EXPECT_EQ(platform::ansi_charset_name(), page.name); });
}

TEST_F(AnsiText, RoundTripsWhatTheCodePageHolds)
{
    in_each_code_page([](const CodePage& page) {
        for (const auto& [utf8, ansi] : page.round_trips) {
            EXPECT_EQ(platform::encode_ansi(utf8), ansi) << utf8;
            EXPECT_EQ(platform::decode_ansi(ansi), utf8) << utf8;
        }
    });
}

TEST_F(AnsiText, RefusalNamesTheFirstCharacterThatDoesNotFit)
{
    in_each_code_page([](const CodePage& page) {
        for (const auto& [text, named] : page.unrepresentable) {
            const auto message = refusal([&] { return platform::encode_ansi(text); });
            ASSERT_TRUE(message) << text << " was encoded";
            EXPECT_NE(message->find("character " + named + " that the character set " + page.name + " cannot"),
                      std::string::npos)
                << *message;
        }
    });
}

TEST_F(AnsiText, RefusesTextThatIsNotUtf8)
{
    in_each_code_page([](const CodePage&) {
        // A byte that never starts a character, a character cut short, a surrogate.
        for (const char* text : {"1.2\xFF", "\xC3", "\xED\xA0\x80"})
            EXPECT_TRUE(refusal([&] { return platform::encode_ansi(text); })) << text;
    });
}

TEST_F(AnsiText, RefusesTheBytesTheCodePageLeavesUndefined)
{
    in_each_code_page([](const CodePage& page) {
        for (const auto& [bytes, named] : page.undefined) {
            const auto message = refusal([&] { return platform::decode_ansi(bytes); });
            ASSERT_TRUE(message) << bytes << " was decoded";
            EXPECT_NE(message->find("byte " + with_blank(named) + "that the character set " + page.name + " does not"),
                      std::string::npos)
                << *message;
        }
    });
}

}  // namespace
