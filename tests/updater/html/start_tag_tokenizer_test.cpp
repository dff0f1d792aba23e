/*
 * Drives html::StartTagTokenizer over small documents and compares the start tags it yields, each
 * flattened to one line of text, with an expected list. The first test uses the default selection
 * and shows lowercased names, kept repeats, and markup and text elements that yield no tags. The
 * second passes AttributeSelection values and shows which attributes survive.
 */
#include "start_tag_tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_view_literals;

// Each start tag as "name a=[x] b=[y]", in the order the tokenizer yields them.
std::vector<std::string> start_tags_of(std::string_view document, html::AttributeSelection keep = {})
{
    std::vector<std::string> tags;
    html::StartTagTokenizer tokenizer(document, std::move(keep));
    // next() is called until it returns an empty result, which ends the loop.
    while (auto tag = tokenizer.next()) {
        std::string line = tag->name;
        // Values are printed inside brackets so that an empty value still shows, as a=[].
        for (const auto& attribute : tag->attributes)
            line += " " + attribute.name + "=[" + attribute.value + "]";
        tags.push_back(line);
    }
    return tags;
}

struct Case {
    std::string_view document;
    std::vector<std::string> tags;
};

TEST(StartTagTokenizer, YieldsStartTagsInSourceOrder)
{
    const std::vector<Case> cases{
        {"<!DOCTYPE html><HTML lang=en><Head></head><body CLASS='a b'></body></html>",
         {"html lang=[en]", "head", "body class=[a b]"}},
        {"<p a=1 A=2 a>", {"p a=[1] a=[2] a=[]"}},  // repeats kept, in order
        {"<img/src=x/><br/>text<hr / >", {"img src=[x/]", "br", "hr"}},
        {"<a =b c\"d=e><x y=\"1\"z='2'>", {"a =b=[] c\"d=[e]", "x y=[1] z=[2]"}},
        {"<script><b></script><i><style><u></style><s>", {"script", "i", "style", "s"}},
        {"<textarea><b>&lt;</textarea><title><q></title><em>", {"textarea", "title", "em"}},
        {"<plaintext><b></plaintext><i>", {"plaintext"}},
        {"<!-- <a> --><!x <b>><?c <d>></ e <f>><g", {}},
        {"<a\0b c\0d=\"e\0f\">"sv, {"a\uFFFDb c\uFFFDd=[e\uFFFDf]"}},
    };
    // The document is streamed after each failure so the failing case can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(start_tags_of(c.document), c.tags) << c.document;
}

// A selection keeps only its tag's named attributes, each once, where it
// first stood, with the value of its last repeat.
TEST(StartTagTokenizer, KeepsOnlySelectedAttributes)
{
    const std::vector<Case> cases{
        {"<meta a=1 name=x b content=2 NAME=y><p name=z><META CONTENT=3 content>",
         {"meta name=[y] content=[2]", "p", "meta content=[]"}},
        {"<meta content='a&amp;b' b=&lt; name content=\"&#49;\">", {"meta content=[1] name=[]"}},
        {"</meta name=x><meta/name=y/><metas name=z>", {"meta name=[y/]", "metas"}},
        {"<meta n=\"<meta name=1>\" name=\"2\"><script name=3><meta name=4></script>", {"meta name=[2]", "script"}},
    };
    // Only meta keeps its name and content; other tags, such as p, metas and script, come out with
    // no attributes.
    for (const auto& c : cases)
        EXPECT_EQ(start_tags_of(c.document, html::AttributeSelection::only("meta", {"name", "content"})), c.tags)
            << c.document;
    // A none() selection drops every attribute while still yielding each tag.
    EXPECT_EQ(start_tags_of("<meta name=x><br a=b>", html::AttributeSelection::none()),
              (std::vector<std::string>{"meta", "br"}));
}

}  // namespace
