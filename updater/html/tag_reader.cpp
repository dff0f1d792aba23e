#include "tag_reader.h"

#include "ascii.h"
#include "character_references.h"
#include "utf8.h"

namespace html {
namespace {

// Tag and attribute names: ASCII upper case folded, NUL replaced.
void append_to_name(std::string& name, char c)
{
    if (c == '\0')
        name += replacement_character;
    else
        name += to_ascii_lower(c);
}

}  // namespace

TagReader::TagReader(std::string_view text, std::size_t name_start, const AttributeSelection& keep)
    : text_(text), pos_(name_start), keep_(keep) {}

std::optional<StartTag> TagReader::read()
{
    State state = State::tag_name;
    while (pos_ < text_.size()) {
        state = step(state, text_[pos_]);
        if (state == State::complete) {
            end_attribute();
            return std::move(tag_);
        }
    }
    return std::nullopt;
}

// Each handler consumes the character at pos_ by advancing pos_, or leaves it
// for the next state to read again.
TagReader::State TagReader::step(State state, char c)
{
    switch (state) {
    case State::tag_name: return in_tag_name(c);
    case State::before_attribute_name: return before_attribute_name(c);
    case State::attribute_name: return in_attribute_name(c);
    case State::after_attribute_name: return after_attribute_name(c);
    case State::before_attribute_value: return before_attribute_value(c);
    case State::attribute_value_double_quoted: return in_quoted_attribute_value(c, '"');
    case State::attribute_value_single_quoted: return in_quoted_attribute_value(c, '\'');
    case State::attribute_value_unquoted: return in_unquoted_attribute_value(c);
    case State::after_attribute_value_quoted: return after_attribute_value_quoted(c);
    case State::self_closing_start_tag: return in_self_closing_start_tag(c);
    case State::complete: break;
    }
    return State::complete;
}

TagReader::State TagReader::in_tag_name(char c)
{
    ++pos_;
    if (is_ascii_whitespace(c))
        return State::before_attribute_name;
    if (c == '/')
        return State::self_closing_start_tag;
    if (c == '>')
        return State::complete;
    append_to_name(tag_.name, c);
    return State::tag_name;
}

TagReader::State TagReader::before_attribute_name(char c)
{
    if (is_ascii_whitespace(c)) {
        ++pos_;
        return State::before_attribute_name;
    }
    if (c == '/' || c == '>')
        return State::after_attribute_name;
    // An "=" here starts the attribute's name instead of its value.
    return start_attribute_name();
}

TagReader::State TagReader::in_attribute_name(char c)
{
    if (is_ascii_whitespace(c) || c == '/' || c == '>')
        return State::after_attribute_name;
    ++pos_;
    if (c == '=')
        return start_attribute_value();
    append_to_name(attribute_->name, c);
    return State::attribute_name;
}

TagReader::State TagReader::after_attribute_name(char c)
{
    if (is_ascii_whitespace(c)) {
        ++pos_;
        return State::after_attribute_name;
    }
    if (c == '/' || c == '=' || c == '>') {
        ++pos_;
        if (c == '/')
            return State::self_closing_start_tag;
        return c == '=' ? start_attribute_value() : State::complete;
    }
    return start_attribute_name();
}

TagReader::State TagReader::before_attribute_value(char c)
{
    if (is_ascii_whitespace(c)) {
        ++pos_;
        return State::before_attribute_value;
    }
    if (c == '"' || c == '\'' || c == '>') {
        ++pos_;
        if (c == '>')
            return State::complete;  // the value stays empty
        return c == '"' ? State::attribute_value_double_quoted
                        : State::attribute_value_single_quoted;
    }
    return State::attribute_value_unquoted;
}

TagReader::State TagReader::in_quoted_attribute_value(char c, char quote)
{
    const State same = quote == '"' ? State::attribute_value_double_quoted
                                    : State::attribute_value_single_quoted;
    if (c == quote) {
        ++pos_;
        return State::after_attribute_value_quoted;
    }
    append_to_value(c);
    return same;
}

TagReader::State TagReader::in_unquoted_attribute_value(char c)
{
    if (is_ascii_whitespace(c) || c == '>') {
        ++pos_;
        return c == '>' ? State::complete : State::before_attribute_name;
    }
    append_to_value(c);
    return State::attribute_value_unquoted;
}

TagReader::State TagReader::after_attribute_value_quoted(char c)
{
    if (is_ascii_whitespace(c) || c == '/' || c == '>') {
        ++pos_;
        if (c == '/')
            return State::self_closing_start_tag;
        return c == '>' ? State::complete : State::before_attribute_name;
    }
    // A missing blank between attributes: the next one starts right here.
    return State::before_attribute_name;
}

TagReader::State TagReader::in_self_closing_start_tag(char c)
{
    if (c == '>') {
        ++pos_;
        return State::complete;
    }
    // A "/" not followed by ">" is dropped; the rest is read as attributes.
    return State::before_attribute_name;
}

// Consumes the character at pos_ as the first of a new attribute's name.
TagReader::State TagReader::start_attribute_name()
{
    end_attribute();
    attribute_.emplace();
    append_to_name(attribute_->name, text_[pos_]);
    ++pos_;
    return State::attribute_name;
}

// The "=" after the attribute's name has been consumed: its name is complete.
TagReader::State TagReader::start_attribute_value()
{
    keeping_attribute_ = keep_.keeps(tag_.name, attribute_->name);
    return State::before_attribute_value;
}

// Consumes one character (or character reference) of an attribute value; a
// value that is not kept is read past.
void TagReader::append_to_value(char c)
{
    std::string passed_over;
    auto& value = keeping_attribute_ ? attribute_->value : passed_over;
    if (c == '&') {
        pos_ = append_character_reference(text_, pos_, value);
        return;
    }
    ++pos_;
    if (c == '\0')
        value += replacement_character;
    else
        value += c;
}

void TagReader::end_attribute()
{
    if (!attribute_)
        return;
    if (keep_.keeps(tag_.name, attribute_->name)) {
        std::string* earlier = keep_.keeps_repeats() ? nullptr : tag_.attribute(attribute_->name);
        if (earlier)
            *earlier = std::move(attribute_->value);
        else
            tag_.attributes.push_back(std::move(*attribute_));
    }
    attribute_.reset();
    keeping_attribute_ = false;
}

}  // namespace html
