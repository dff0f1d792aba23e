// A start tag as the HTML tokenizer produces it, and which of its attributes
// a reader keeps.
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
    std::vector<Attribute> attributes;  // in source order

    // The value of attribute `name` (lower case); when the tag repeats it,
    // the later one counts. Null when the tag has no such attribute.
    const std::string* attribute(std::string_view name) const;
    std::string* attribute(std::string_view name);
};

// The attributes that a reader keeps: every one, repeats included (the
// default), or only the named attributes of one tag, a repeat's value
// replacing the earlier one's, so that a tag with countless attributes costs
// no more memory than its own text.
class AttributeSelection {
public:
    AttributeSelection() = default;
    // `tag` and `names` in lower case; other tags keep no attribute.
    static AttributeSelection only(std::string_view tag, std::vector<std::string> names);
    static AttributeSelection none() { return only({}, {}); }

    bool keeps(std::string_view tag, std::string_view attribute) const;
    bool keeps_repeats() const { return all_; }

private:
    bool all_ = true;
    std::string tag_;
    std::vector<std::string> names_;
};

}  // namespace html
