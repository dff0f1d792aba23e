// The download address and the two boxes' texts.
#include <gtest/gtest.h>

#include "download_address.h"
#include "message_boxes.h"

namespace {

// Ends in '/', so the expected addresses below are plain concatenations.
const std::string base = "https://example.org/tovrin/releases/download/";

TEST(DownloadAddress, IsBaseTagInstallerName)
{
    // The tag folder is "Tovrin" plus the version and the installer is "TovrinSetup" plus the
    // version; an empty version leaves just the prefixes.
    EXPECT_EQ(updater::download_address(base, "2.0"), base + "Tovrin2.0/TovrinSetup2.0.exe");
    EXPECT_EQ(updater::download_address(base, ""), base + "Tovrin/TovrinSetup.exe");
    // Spaces stay as they are here; encoding them is left to address_for_opener.
    EXPECT_EQ(updater::download_address(base, "2.0 beta"), base + "Tovrin2.0 beta/TovrinSetup2.0 beta.exe");
}

TEST(AddressForOpener, EncodesWhatCannotStandInAnAddress)
{
    // Each pair is the address given and what the opener receives. Spaces, quotes, brackets,
    // control bytes, NUL and bytes above 0x7F become upper-case %XX, while ?, &, #, ~ and the
    // reserved characters stay, and an existing %41 is not encoded again.
    const std::pair<std::string, std::string> cases[] = {
        {"https://h/p/Tovrin2.0/TovrinSetup2.0.exe", "https://h/p/Tovrin2.0/TovrinSetup2.0.exe"},
        {"a b", "a%20b"},
        {"\"<>\\^`{|}", "%22%3C%3E%5C%5E%60%7B%7C%7D"},
        {"a\tb\nc\x7F", "a%09b%0Ac%7F"},
        {std::string("a\0b", 3), "a%00b"},
        {"v\xC3\xA9", "v%C3%A9"},
        {"x %41 ?q=1&r #f ~_-.!$'()*+,;=:@[]", "x%20%41%20?q=1&r%20#f%20~_-.!$'()*+,;=:@[]"},
    };
    for (const auto& [address, expected] : cases)
        EXPECT_EQ(updater::address_for_opener(address), expected) << address;
}

TEST(BoxTexts, AreExact)
{
    EXPECT_EQ(updater::question_message("2.0"), "Good news, a newer version of tovrin was found! (2.0). Do you want to update?");
    // An empty version still leaves "()" in the text.
    EXPECT_EQ(updater::question_message(""), "Good news, a newer version of tovrin was found! (). Do you want to update?");
    EXPECT_EQ(updater::error_message("Exceeded 30 redirects."),
              "Something went wrong while checking the updates. \n Details: Exceeded 30 redirects.");
}

}  // namespace
