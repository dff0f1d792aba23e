#include "start_tag_tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_view_literals;

// Each start tag as "name a=[x] b=[y]", in the order the tokenizer yields them.
std::vector<std::string> start_tags_of(std::string_view document) {
    std::vector<std::string> tags;
    html::StartTagTokenizer tokenizer(document);
    while (auto tag = tokenizer.next()) {
        std::string line = tag->name;
        for (const auto& attribute : tag->attributes) line += " " + attribute.name + "=[" + attribute.value + "]";
        tags.push_back(line);
    }
    return tags;
}

struct Case {
    std::string_view document;
    std::vector<std::string> tags;
};

TEST(StartTagTokenizer, YieldsStartTagsInSourceOrder) {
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
    for (const auto& c : cases) EXPECT_EQ(start_tags_of(c.document), c.tags) << c.document;
}

}  // namespace
