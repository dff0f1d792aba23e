// Walks an HTML document and yields its start tags in source order, reading
// past text, comments, doctypes, end tags and the content of elements such as
// script, style, textarea and title the way the HTML tokenizer does.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "start_tag.h"

namespace html {

class StartTagTokenizer {
public:
    // Each start tag comes with the attributes that `keep` selects.
    explicit StartTagTokenizer(std::string_view document, AttributeSelection keep = {});
    // Takes the document over instead of copying it.
    explicit StartTagTokenizer(std::string&& document, AttributeSelection keep = {});

    // The next start tag, or nothing at the end of the document.
    std::optional<StartTag> next();

private:
    std::optional<StartTag> read_start_tag();
    void skip_end_tag();

    std::string text_;  // the document with its newlines normalized
    AttributeSelection keep_;
    std::size_t pos_ = 0;
};

}  // namespace html
