// The one exception type of both programs: its description is one line,
// whatever the text it was made from.
#include <gtest/gtest.h>
#include <string>

#include "failure.h"

namespace {

TEST(Failure, DescriptionIsOneLine)
{
    const struct {
        std::string made_from;
        std::string description;
    } cases[] = {
        {"cannot get https://example.org/: SSL error", "cannot get https://example.org/: SSL error"},
        {"first\nsecond", "first second"},
        {"first\r\nsecond\r", "first  second "},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Failure(c.made_from).what(), c.description) << c.made_from;
}

}  // namespace
