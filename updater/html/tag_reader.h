// Reads one tag, from its name to its closing ">", through the HTML
// tokenizer's tag and attribute states.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "start_tag.h"

namespace html {

class TagReader {
public:
    // `name_start` is the first letter of the tag name, just after "<" or "</".
    // The reader keeps the attributes that `keep` selects.
    TagReader(std::string_view text, std::size_t name_start, const AttributeSelection& keep);

    // The tag, or nothing when the document ends inside it (such a tag is dropped).
    std::optional<StartTag> read();

    // The position just after the tag's ">" (the end of the text after a dropped tag).
    std::size_t end() const { return pos_; }

private:
    enum class State {
        tag_name,
        before_attribute_name,
        attribute_name,
        after_attribute_name,
        before_attribute_value,
        attribute_value_double_quoted,
        attribute_value_single_quoted,
        attribute_value_unquoted,
        after_attribute_value_quoted,
        self_closing_start_tag,
        complete,
    };

    State step(State state, char c);
    State in_tag_name(char c);
    State before_attribute_name(char c);
    State in_attribute_name(char c);
    State after_attribute_name(char c);
    State before_attribute_value(char c);
    State in_quoted_attribute_value(char c, char quote);
    State in_unquoted_attribute_value(char c);
    State after_attribute_value_quoted(char c);
    State in_self_closing_start_tag(char c);

    State start_attribute_name();
    State start_attribute_value();
    void append_to_value(char c);
    void end_attribute();

    std::string_view text_;
    std::size_t pos_;
    const AttributeSelection& keep_;
    StartTag tag_;
    // The attribute being read, and whether its value is kept (decided at
    // the "=" that ends its name).
    std::optional<Attribute> attribute_;
    bool keeping_attribute_ = false;
};

}  // namespace html
