// ASCII character classes as the HTML tokenizer defines them.
#pragma once

#include <string_view>

namespace html {

// Tab, line feed, form feed, space. Carriage returns never reach the
// tokenizer: input newlines are normalized first.
constexpr bool is_ascii_whitespace(char c)
{
    return c == '\t' || c == '\n' || c == '\f' || c == ' ';
}

constexpr bool is_ascii_upper_alpha(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool is_ascii_lower_alpha(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool is_ascii_alpha(char c) { return is_ascii_upper_alpha(c) || is_ascii_lower_alpha(c); }
constexpr bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_ascii_alphanumeric(char c) { return is_ascii_alpha(c) || is_ascii_digit(c); }

constexpr bool is_ascii_hex_digit(char c)
{
    return is_ascii_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

constexpr char to_ascii_lower(char c) { return is_ascii_upper_alpha(c) ? char(c - 'A' + 'a') : c; }

// Whether `text` at `pos` starts with `lower_word` (given in lower case),
// comparing ASCII letters without regard to case.
constexpr bool starts_with_ignoring_case(std::string_view text, std::size_t pos,
                                         std::string_view lower_word)
{
    if (pos > text.size() || text.size() - pos < lower_word.size())
        return false;
    for (std::size_t i = 0; i < lower_word.size(); ++i)
        if (to_ascii_lower(text[pos + i]) != lower_word[i])
            return false;
    return true;
}

}  // namespace html
