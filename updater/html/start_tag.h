// A start tag as the HTML tokenizer produces it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace html {

struct Attribute {
    std::string name;   // lower case
    std::string value;  // character references decoded
};

struct StartTag {
    std::string name;  // lower case
    std::vector<Attribute> attributes;  // in source order, repeats kept

    // The value of attribute `name` (lower case); when the tag repeats it,
    // the later one counts. Null when the tag has no such attribute.
    const std::string* attribute(std::string_view name) const;
};

}  // namespace html
