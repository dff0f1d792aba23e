/*
 * Checks html::find_first_attribute against a table of pages, each run as its own named test, and
 * then once with another tag and other attributes. Each case gives a document, whether an element
 * with the wanted tag and a matching name attribute should be found, and what its content
 * attribute should hold. Tag and attribute names match in any case, while the name value must
 * match exactly. The cases also settle that the later of repeated attributes counts, how values
 * are read and normalized, and which markup (comments, end tags, script and other text elements)
 * hides a tag.
 */
#include "meta_lookup.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_view_literals;

// One page and what the update checker's look-up (the first meta named
// "current-version", its content) must make of it.
struct Case {
    // Serves as the suffix of the generated test name and as the printed form of the parameter. It
    // must therefore be unique within the table and, as gtest requires of parameter names, made
    // only of letters, digits and underscores.
    const char* name;
    // Points into the literals of the table. Documents with an embedded NUL are written with the
    // sv suffix so the view keeps the bytes after the NUL; built from a plain const char*, the
    // view would stop at it.
    std::string_view document;
    // Whether a matching element exists, checked apart from content so that an element without a
    // content attribute still counts as found.
    bool found;
    // Empty when there is no match or when the matching element has no content attribute. An empty
    // string means the attribute is present with an empty value, as in the ValuelessAttribute and
    // EmptyQuoted cases.
    std::optional<std::string> content;
};

// gtest calls this to print a parameter in failure messages; printing only the name keeps
// documents holding NUL or invalid UTF-8 bytes out of the output.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Builders that keep each table row to a name, a page and an outcome. This one expects a match
// whose content attribute holds `content`.
Case found(const char* name, std::string_view document, std::string content)
{
    return {name, document, true, std::move(content)};
}
// A match whose element has no content attribute, so the expected value is empty while found is
// true.
Case found_without_content(const char* name, std::string_view document)
{
    return {name, document, true, std::nullopt};
}
// No element matches, so both found and content are expected false and empty.
Case not_found(const char* name, std::string_view document)
{
    return {name, document, false, std::nullopt};
}

// The table pins down, among other things: NUL in a value becomes U+FFFD, and NUL in an attribute
// name changes that name, so content goes missing. NUL in the tag name means no meta at all. CR
// and CRLF in values become LF. A vertical tab does not separate attributes. A document ending
// inside a tag or a quoted value yields nothing, and unquoted values keep slashes, quotes and
// equals signs.
const std::vector<Case> cases{
    // Names and matching
    found("Plain", R"(<meta name="current-version" content="1.2">)", "1.2"),
    found("Capitals", R"(<META NAME="current-version" CONTENT="1.2">)", "1.2"),
    found("MixedCase", R"(<MeTa nAmE='current-version' cOnTeNt=1.2>)", "1.2"),
    found("FirstOfTwoWins", R"(<meta name="current-version" content="1"><meta name="current-version" content="2">)", "1"),
    not_found("NameValueInOtherCase", R"(<meta name="Current-Version" content="1">)"),
    not_found("BlankBeforeNameValue", R"(<meta name=" current-version" content="1">)"),
    not_found("BlankAfterNameValue", R"(<meta name="current-version " content="1">)"),
    found("SkipsNonMatchingMeta", R"(<meta name="current-version2" content="1"><meta name="current-version" content="2">)", "2"),
    not_found("OtherTagWithThatName", R"(<link name="current-version" content="1">)"),
    not_found("NoElement", R"(<html><head><title>x</title></head><body>current-version</body></html>)"),
    not_found("EmptyDocument", ""),
    found_without_content("NoContent", R"(<meta name="current-version">)"),
    found("NameThroughReference", R"(<meta name="current&#45;version" content="1">)", "1"),
    found("AnywhereInBody", "<!DOCTYPE html>\n<html><head><title>Releases</title></head>\n<body><div><p>Latest:\n"
          R"(<meta name="current-version" content="3.0"></p></div></body></html>)", "3.0"),

    // Repeated attributes: the later one counts
    found("LaterContentWins", R"(<meta name="current-version" content="1" content="2">)", "2"),
    found("LaterNameMatches", R"(<meta name="other" name="current-version" content="1">)", "1"),
    not_found("LaterNameDoesNotMatch", R"(<meta name="current-version" name="other" content="1">)"),
    found("RepeatInOtherCase", R"(<meta name="current-version" content="1" CONTENT="2">)", "2"),

    // Attribute values
    found("ValuelessAttribute", R"(<meta name="current-version" content>)", ""),
    found("ValuelessBeforeSelfClosing", R"(<meta name="current-version" content/>)", ""),
    found("EqualsThenTagEnd", R"(<meta name="current-version" content=>)", ""),
    found("EmptyQuoted", R"(<meta name="current-version" content="">)", ""),
    found("Unquoted", R"(<meta name=current-version content=1.2>)", "1.2"),
    found("UnquotedKeepsSlash", R"(<meta name=current-version content=1.2/>)", "1.2/"),
    found("UnquotedKeepsQuotesAndEquals", R"(<meta name=current-version content=a"b'c<d=e`f>)", "a\"b'c<d=e`f"),
    found("SingleQuotedHoldsDoubleQuotes", R"(<meta name='current-version' content='say "1"'>)", "say \"1\""),
    found("QuotedHoldsTagEnd", R"(<meta name="current-version" content="a>b">)", "a>b"),
    found("NothingTrimmed", R"(<meta name="current-version" content=" 1.2 ">)", " 1.2 "),
    found("BlanksAroundEquals", "<meta name = \"current-version\" content =\n'1.2'>", "1.2"),
    found("DoubledEqualsInValue", R"(<meta name=current-version content==1>)", "=1"),
    found("AttributeNamedByEquals", R"(<meta =name=x name=current-version content=1>)", "1"),
    found("LessThanInAttributeName", R"(<meta <name="x" name="current-version" content="1">)", "1"),
    found("NewlinesNormalized", "<meta name=\"current-version\" content=\"a\r\nb\rc\nd\">", "a\nb\nc\nd"),
    found("CarriageReturnsInARow", "<meta name=\"current-version\" content=\"a\r\r\nb\n\rc\r\">", "a\n\nb\n\nc\n"),
    found("NulInValue", "<meta name=\"current-version\" content=\"1\0.2\">"sv, "1\uFFFD.2"),
    found_without_content("NulInAttributeName", "<meta name=\"current-version\" con\0tent=\"1\">"sv),
    not_found("NulInTagName", "<me\0ta name=\"current-version\" content=\"1\">"sv),
    found("InvalidUtf8PassesThrough", "<meta name=\"current-version\" content=\"\xFF\xC3\">", "\xFF\xC3"),

    // Tag syntax
    found("SelfClosing", R"(<meta name="current-version" content="1.2" />)", "1.2"),
    found("SelfClosingWithoutBlank", R"(<meta name="current-version" content="1.2"/>)", "1.2"),
    found("AttributesAfterSlash", R"(<meta/name="current-version"/content="1.2">)", "1.2"),
    found("SlashInsideAttributes", R"(<meta name="current-version" / content="1.2">)", "1.2"),
    found("MissingBlankBetweenAttributes", R"(<meta name="current-version"content="1.2">)", "1.2"),
    found("OddWhitespace", "<meta\nname=\"current-version\"\tcontent=\"1.2\"\f>", "1.2"),
    found("CarriageReturnAsBlank", "<meta\r\nname=\"current-version\"\rcontent=\"1.2\">", "1.2"),
    not_found("BlankAfterLessThan", R"(< meta name="current-version" content="1">)"),
    not_found("VerticalTabIsNoBlank", "<meta\vname=\"current-version\" content=\"1\">"),
    not_found("DocumentEndsInsideTag", R"(<meta name="current-version" content="1")"),
    not_found("DocumentEndsInsideValue", R"(<meta name="current-version" content="1>)"),
    found("LessThanAsText", R"(a < b <3 <<meta name="current-version" content="1">)", "1"),

    // Markup that is not a start tag
    not_found("InComment", R"(<!-- <meta name="current-version" content="1"> -->)"),
    found("AfterComment", R"(<!-- x --><meta name="current-version" content="2">)", "2"),
    found("AbruptEmptyComment", R"(<!--><meta name="current-version" content="2">)", "2"),
    found("AbruptDashComment", R"(<!---><meta name="current-version" content="2">)", "2"),
    found("CommentEndedByBang", R"(<!-- x --!><meta name="current-version" content="2">)", "2"),
    not_found("DashesWithoutEnd", R"(<!-- -- > --!- <meta name="current-version" content="1">)"),
    not_found("CommentNotEndedByOpenerDashes", R"(<!--<meta name="current-version" content="1">)"),
    found("NestedCommentOpener", R"(<!-- <!-- --><meta name="current-version" content="2">)", "2"),
    not_found("InBogusComment", R"(<!x <meta name="current-version" content="1">)"),
    found("ProcessingInstructionEndsAtFirstTagEnd",
          R"(<?x "<meta name=current-version content=1>" ?><meta name="current-version" content="2">)", "2"),
    found("AfterBogusEndTag", R"(</ x><meta name="current-version" content="2">)", "2"),
    not_found("InBogusEndTag", R"(</ <meta name="current-version" content="1">)"),
    found("AfterEmptyEndTag", R"(</><meta name="current-version" content="2">)", "2"),
    not_found("InCdataSection", R"(<![CDATA[<meta name="current-version" content="1">]]>)"),
    found("AfterDoctype", R"(<!DOCTYPE html><meta name="current-version" content="2">)", "2"),
    not_found("DoctypeEndsAtFirstTagEnd", R"(<!doctype html system "<meta name=current-version content=1>">)"),
    not_found("EndTagIsNoElement", R"(</meta name="current-version" content="1">)"),
    not_found("InEndTagAttribute", R"(</div title="<meta name=current-version content=1>">)"),
    found("AfterEndTagWithAttributes", R"(</p class="x>y"><meta name="current-version" content="2">)", "2"),

    // Elements whose content is text
    not_found("InScript", R"(<script><meta name="current-version" content="1"></script>)"),
    found("AfterScript", R"(<script>if (a<b) x();</script><meta name="current-version" content="2">)", "2"),
    found("ScriptEndTagAnyCase", R"(<SCRIPT><meta name="current-version" content="1"></ScRiPt ><meta name="current-version" content="2">)", "2"),
    not_found("ScriptNotEndedByLongerName", R"(<script></scripts><meta name="current-version" content="1">)"),
    found("SelfClosingScriptStillScript", R"(<script/><meta name="current-version" content="1"></script><meta name="current-version" content="2">)", "2"),
    found("ScriptCommentDoesNotHideEndTag", R"(<script><!-- <meta name=current-version content=1></script><meta name="current-version" content="2">)", "2"),
    found("ScriptDoubleEscapeHidesEndTag",
          R"(<script><!--<script></script><meta name="current-version" content="1"></script><meta name="current-version" content="2">)", "2"),
    found("ScriptDoubleEscapeLeftByArrow",
          R"(<script><!--<script>--></script><meta name="current-version" content="2">)", "2"),
    not_found("ScriptDoubleEscapeNeedsExactName",
          R"(<script><!--<script></scripty></script><meta name="current-version" content="1">)"),
    found("ScriptEscapeNeedsScriptName",
          R"(<script><!--<scripty></script><meta name="current-version" content="2">)", "2"),
    found("ScriptEscapeEndedFirst",
          R"(<script><!-- --><script></script><meta name="current-version" content="2">)", "2"),
    not_found("InStyle", R"(<style><meta name="current-version" content="1"></style>)"),
    not_found("InTextarea", R"(<textarea><meta name="current-version" content="1"></textarea>)"),
    not_found("InTitle", R"(<title><meta name="current-version" content="1"></title>)"),
    found("AfterTitle", R"(<title>a &lt; b</title ><meta name="current-version" content="2">)", "2"),
    found("TitleNotEndedByOtherName", R"(<title></titles><meta name="current-version" content="1"></TITLE><meta name="current-version" content="2">)", "2"),
    not_found("InXmp", R"(<xmp><meta name="current-version" content="1"></xmp>)"),
    not_found("InIframe", R"(<iframe><meta name="current-version" content="1"></iframe>)"),
    not_found("InNoembed", R"(<noembed><meta name="current-version" content="1"></noembed>)"),
    not_found("InNoframes", R"(<noframes><meta name="current-version" content="1"></noframes>)"),
    not_found("InPlaintext", R"(<plaintext></plaintext><meta name="current-version" content="1">)"),
    found("InNoscript", R"(<noscript><meta name="current-version" content="1"></noscript>)", "1"),
    found("StyleAsAttributeOnly", R"(<p style="x"><meta name="current-version" content="1">)", "1"),
};

// Empty fixture; each test instance receives one Case through GetParam.
class MetaLookup : public testing::TestWithParam<Case> {};

TEST_P(MetaLookup, FindsTheAnnouncedVersion)
{
    const Case& c = GetParam();
    // The name attribute is compared with "current-version" and the content attribute's value is
    // returned; the result carries element_found and attribute_value separately.
    const auto result = html::find_first_attribute(c.document, "meta", "name", "current-version", "content");
    // Both fields are checked on every case, so a wrong value fails even when the element was
    // found as expected.
    EXPECT_EQ(result.element_found, c.found);
    EXPECT_EQ(result.attribute_value, c.content);
}

// Generates one test per row of cases under the prefix Pages, named by the row's name rather than
// its index, so a failure names the page that broke.
INSTANTIATE_TEST_SUITE_P(Pages, MetaLookup, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Shows the look-up is not tied to meta: any tag, matching attribute and returned attribute can be
// given.
TEST(AttributeLookup, ServesAnyTagAndAttributes)
{
    constexpr std::string_view page =
        R"(<link rel="stylesheet" href="a.css"><LINK REL=icon HREF="favicon.ico"><link rel="icon" href="b.ico">)";
    // The first link has rel stylesheet, so the upper-case LINK is the first match, and its href
    // is returned rather than the later b.ico.
    const auto icon = html::find_first_attribute(page, "link", "rel", "icon", "href");
    EXPECT_TRUE(icon.element_found);
    EXPECT_EQ(icon.attribute_value, "favicon.ico");
    // The matching element lacks a type attribute: the element is still reported found, with no
    // value.
    const auto missing = html::find_first_attribute(page, "link", "rel", "icon", "type");
    EXPECT_TRUE(missing.element_found);
    EXPECT_EQ(missing.attribute_value, std::nullopt);
    // No meta element is on the page, so nothing is found even though rel and href exist on other
    // tags.
    EXPECT_FALSE(html::find_first_attribute(page, "meta", "rel", "icon", "href").element_found);
}

}  // namespace
