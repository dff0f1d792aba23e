/*
 * Checks how html::find_first_attribute decodes character references in attribute values: each
 * written value goes into a meta element named current-version, and its content attribute is read
 * back. Numeric and named references, references without ';', every quoting style and each entry
 * of html::named_references are traced. The table must hold 2231 names in strictly increasing
 * order.
 */
#include "meta_lookup.h"
#include "named_references.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// The content attribute as read from a double-quoted value.
std::string content_of(std::string_view written)
{
    // The value sits between double quotes, so a written value must hold no '"'.
    const std::string page = "<meta name=\"current-version\" content=\"" + std::string(written) + "\">";
    const auto result = html::find_first_attribute(page, "meta", "name", "current-version", "content");
    EXPECT_TRUE(result.element_found) << written;
    // A missing attribute reads as "(none)", so the comparison fails and shows it.
    return result.attribute_value.value_or("(none)");
}

struct Case {
    std::string_view written;
    std::string_view decoded;
};

// Zero, surrogates, values above 0x10FFFF and overflowing digits give U+FFFD, with the whole run
// of digits still consumed. Some codes from 0x80 to 0x9F are remapped, and a reference without a
// digit stays as written.
const std::vector<Case> numeric{
    {"&#49;.3", "1.3"},
    {"&#x31;&#X32;&#x0033;", "123"},
    {"&#49.3", "1.3"},  // missing ";" tolerated
    {"&#x31x", "1x"},
    {"&#x80;", "\u20AC"},
    {"&#128;", "\u20AC"},
    {"&#x9F;", "\u0178"},
    {"&#x81;", "\u0081"},  // no replacement for this one
    {"&#0;", "\uFFFD"},
    {"&#xD800;", "\uFFFD"},
    {"&#xDFFF;", "\uFFFD"},
    {"&#1114112;", "\uFFFD"},
    {"&#x10FFFF;", "\U0010FFFF"},
    {"&#99999999999999999999999999;", "\uFFFD"},
    {"&#xFFFFFFFFFFFFFFFFFFFF41;", "\uFFFD"},
    {"&#13;", "\r"},
    {"&#x7F;&#xFFFE;", "\x7F\uFFFE"},
    {"&#", "&#"},
    {"&#;", "&#;"},
    {"&#x;", "&#x;"},
    {"&#xg", "&#xg"},
    {"&#-1;", "&#-1;"},
};

// A legacy name without ';' decodes unless an alphanumeric or '=' follows it, as "&ampx", "&amp1"
// and "&copy=2" show, while "&amp-" and "&not it" decode.
const std::vector<Case> named{
    {"&amp;", "&"},
    {"&amp", "&"},  // legacy name at the end of the value
    {"&AMP;&lt;&GT;", "&<>"},
    {"&amp;x", "&x"},
    {"&ampx", "&ampx"},  // legacy name followed by a letter: text
    {"&amp1", "&amp1"},
    {"&amp=", "&amp="},
    {"&amp;=", "&="},
    {"&amp-", "&-"},
    {"&amp ", "& "},
    {"&notit;", "&notit;"},
    {"&not it", "\u00AC it"},
    {"&notin;", "\u2209"},
    {"&notin", "&notin"},  // "notin" needs its ";"; "not" is followed by a letter
    {"&NotEqualTilde;", "\u2242\u0338"},
    {"&CounterClockwiseContourIntegral;", "\u2233"},
    {"&nbsp;&nbsp", "\u00A0\u00A0"},
    {"&unknown;", "&unknown;"},
    {"&AMp;", "&AMp;"},  // names are case-sensitive
    {"&", "&"},
    {"&;", "&;"},
    {"& amp;", "& amp;"},
    {"&&amp;", "&&"},
    {"?a=1&copy=2&reg;", "?a=1&copy=2\u00AE"},
};

TEST(CharacterReferences, NumericAsTheTokenizerDecodesThem)
{
    for (const auto& c : numeric)
        EXPECT_EQ(content_of(c.written), c.decoded) << c.written;
}

TEST(CharacterReferences, NamedInAttributeValues)
{
    for (const auto& c : named)
        EXPECT_EQ(content_of(c.written), c.decoded) << c.written;
}

TEST(CharacterReferences, DecodedInEveryKindOfValue)
{
    constexpr std::string_view page =
        "<meta name=current&#45;version content='&lt;1&gt;' content=a&amp>";
    const auto result = html::find_first_attribute(page, "meta", "name", "current-version", "content");
    EXPECT_TRUE(result.element_found);
    EXPECT_EQ(result.attribute_value, "a&");
    // "&gt" without ';' still decodes at the end of a single-quoted value.
    constexpr std::string_view single = "<meta name=current-version content='&lt;1&gt'>";
    EXPECT_EQ(html::find_first_attribute(single, "meta", "name", "current-version", "content").attribute_value,
              "<1>");
}

// Every name of the table decodes to its own value: the longest name wins
// over its shorter prefixes (such as "not" within "notin;").
TEST(CharacterReferences, EveryNamedReferenceDecodes)
{
    const auto table = html::named_references();
    // The count pins the table's size, so an entry added or lost fails here.
    ASSERT_EQ(table.size(), 2231u);
    for (const auto& reference : table) {
        const std::string written = "&" + std::string(reference.name);
        EXPECT_EQ(content_of(written), reference.value) << written;
        // A legacy name without ";" followed by a letter stays text.
        if (!reference.name.ends_with(';')) {
            // For example "&amp" becomes "&ampq" and must come back unchanged.
            EXPECT_EQ(content_of(written + "q"), written + "q");
        }
    }
}

TEST(CharacterReferences, TableHoldsKnownValues)
{
    const auto table = html::named_references();
    auto value_of = [&table](std::string_view name) -> std::string_view {
        for (const auto& reference : table)
            if (reference.name == name)
                return reference.value;
        // Absent names give "(missing)", so a failed lookup shows in the message.
        return "(missing)";
    };
    EXPECT_EQ(value_of("amp;"), "&");
    EXPECT_EQ(value_of("amp"), "&");
    EXPECT_EQ(value_of("nbsp"), "\u00A0");
    EXPECT_EQ(value_of("NotEqualTilde;"), "\u2242\u0338");
    EXPECT_EQ(value_of("fjlig;"), "fj");
    // Names are compared whole, so a longer text that starts with a name is not found.
    EXPECT_EQ(value_of("nbsp;x"), "(missing)");
    // Strictly increasing means sorted, with no duplicate names.
    for (std::size_t i = 1; i < table.size(); ++i)
        EXPECT_LT(table[i - 1].name, table[i].name);
}

}  // namespace
