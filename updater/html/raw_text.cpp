#include "raw_text.h"

#include <array>

#include "ascii.h"

namespace html {
namespace {

// "</element" followed by whitespace, "/" or ">" at `pos`: only the end tag of
// the element that opened the text closes it.
bool is_closing_end_tag(std::string_view text, std::size_t pos, std::string_view element)
{
    if (!text.substr(pos).starts_with("</") || !starts_with_ignoring_case(text, pos + 2, element))
        return false;
    const std::size_t after = pos + 2 + element.size();
    if (after >= text.size())
        return false;
    return is_ascii_whitespace(text[after]) || text[after] == '/' || text[after] == '>';
}

std::size_t end_of_plain_text(std::string_view text, std::size_t pos, std::string_view element)
{
    for (; pos < text.size(); ++pos)
        if (text[pos] == '<' && is_closing_end_tag(text, pos, element))
            return pos;
    return text.size();
}

std::size_t alpha_run_end(std::string_view text, std::size_t pos)
{
    while (pos < text.size() && is_ascii_alpha(text[pos]))
        ++pos;
    return pos;
}

// A tag name ("<script" or "</script") ending at `name_end` that switches the
// script escape states: it must be "script" and end in whitespace, "/" or ">".
bool is_script_switch(std::string_view text, std::size_t name_start, std::size_t name_end)
{
    if (name_end - name_start != 6 || !starts_with_ignoring_case(text, name_start, "script"))
        return false;
    if (name_end >= text.size())
        return false;
    const char c = text[name_end];
    return is_ascii_whitespace(c) || c == '/' || c == '>';
}

// Script data: "<!--" enters an escaped part in which "<script>" enters a
// doubly escaped part that only "</script>" leaves again; the script's own
// end tag closes it everywhere but in a doubly escaped part.
class ScriptDataScanner {
public:
    ScriptDataScanner(std::string_view text, std::size_t pos) : text_(text), pos_(pos) {}

    std::size_t end()
    {
        while (pos_ < text_.size()) {
            if (state_ != State::double_escaped && is_closing_end_tag(text_, pos_, "script"))
                return pos_;
            step();
        }
        return text_.size();
    }

private:
    enum class State { data, escaped, double_escaped };

    void step()
    {
        const char c = text_[pos_];
        if (state_ == State::data)
            return step_in_data();
        if (c == '<')
            return state_ == State::escaped ? step_escaped_less_than() : step_double_escaped_less_than();
        if (c == '-') {
            ++dashes_;
        } else {
            if (c == '>' && dashes_ >= 2)
                state_ = State::data;
            dashes_ = 0;
        }
        ++pos_;
    }

    void step_in_data()
    {
        if (text_.substr(pos_).starts_with("<!--")) {
            state_ = State::escaped;
            dashes_ = 2;  // so that "<!-->" ends the escape at once
            pos_ += 4;
            return;
        }
        ++pos_;
    }

    // "<" in an escaped part; the script's own end tag has been ruled out.
    void step_escaped_less_than()
    {
        dashes_ = 0;
        const std::size_t name_start = pos_ + 1;
        const std::size_t name_end = alpha_run_end(text_, name_start);
        if (name_end > name_start && is_script_switch(text_, name_start, name_end)) {
            state_ = State::double_escaped;
            pos_ = name_end + 1;
            return;
        }
        pos_ = name_start;
    }

    void step_double_escaped_less_than()
    {
        dashes_ = 0;
        if (!text_.substr(pos_).starts_with("</")) {
            ++pos_;
            return;
        }
        const std::size_t name_start = pos_ + 2;
        const std::size_t name_end = alpha_run_end(text_, name_start);
        if (is_script_switch(text_, name_start, name_end)) {
            state_ = State::escaped;
            pos_ = name_end + 1;
            return;
        }
        pos_ = name_start;
    }

    std::string_view text_;
    std::size_t pos_;
    State state_ = State::data;
    int dashes_ = 0;  // dashes just before, in an escaped part: "-->" leaves it
};

}  // namespace

ContentKind content_kind_after(std::string_view element)
{
    constexpr std::array<std::string_view, 5> rawtext{"style", "xmp", "iframe", "noembed", "noframes"};
    if (element == "textarea" || element == "title")
        return ContentKind::rcdata;
    if (element == "script")
        return ContentKind::script_data;
    if (element == "plaintext")
        return ContentKind::plaintext;
    for (auto name : rawtext)
        if (element == name)
            return ContentKind::rawtext;
    return ContentKind::markup;
}

std::size_t end_of_content(std::string_view text, std::size_t pos, ContentKind kind,
                           std::string_view element)
{
    switch (kind) {
    case ContentKind::markup: return pos;
    case ContentKind::plaintext: return text.size();
    case ContentKind::script_data: return ScriptDataScanner(text, pos).end();
    case ContentKind::rcdata:
    case ContentKind::rawtext: return end_of_plain_text(text, pos, element);
    }
    return text.size();
}

}  // namespace html
