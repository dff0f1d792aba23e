#include "character_references.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "ascii.h"
#include "named_references.h"
#include "utf8.h"

namespace html {
namespace {

constexpr char32_t largest_code_point = 0x10FFFF;

// Windows-1252 meanings of the C1 controls, as numeric references take them.
constexpr std::array<std::pair<char32_t, char32_t>, 27> c1_replacements{{
    {0x80, 0x20AC}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E}, {0x85, 0x2026},
    {0x86, 0x2020}, {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160},
    {0x8B, 0x2039}, {0x8C, 0x0152}, {0x8E, 0x017D}, {0x91, 0x2018}, {0x92, 0x2019},
    {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013}, {0x97, 0x2014},
    {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A}, {0x9C, 0x0153},
    {0x9E, 0x017E}, {0x9F, 0x0178},
}};

char32_t checked_code_point(char32_t number)
{
    if (number == 0 || number > largest_code_point)
        return 0xFFFD;
    if (number >= 0xD800 && number <= 0xDFFF)
        return 0xFFFD;
    for (auto [from, to] : c1_replacements)
        if (number == from)
            return to;
    return number;
}

int digit_value(char c)
{
    if (is_ascii_digit(c))
        return c - '0';
    return to_ascii_lower(c) - 'a' + 10;
}

// `pos` is just after "&#". Returns the end of the reference, or nothing when
// no digit follows (then the text is not a reference at all).
std::optional<std::size_t> append_numeric_reference(std::string_view text, std::size_t pos,
                                                    std::string& value)
{
    const bool hex = pos < text.size() && (text[pos] == 'x' || text[pos] == 'X');
    if (hex)
        ++pos;
    const int base = hex ? 16 : 10;
    auto is_digit = [hex](char c) { return hex ? is_ascii_hex_digit(c) : is_ascii_digit(c); };
    if (pos >= text.size() || !is_digit(text[pos]))
        return std::nullopt;
    // Saturates just above the largest code point, so long digit runs cannot overflow.
    char32_t number = 0;
    for (; pos < text.size() && is_digit(text[pos]); ++pos)
        number = std::min<char32_t>(number * base + digit_value(text[pos]), largest_code_point + 1);
    if (pos < text.size() && text[pos] == ';')
        ++pos;  // a missing ";" is tolerated
    append_utf8(value, checked_code_point(number));
    return pos;
}

const NamedReference* find_named_reference(std::string_view name)
{
    const auto table = named_references();
    const auto it = std::lower_bound(table.begin(), table.end(), name,
        [](const NamedReference& entry, std::string_view wanted) { return entry.name < wanted; });
    return it != table.end() && it->name == name ? &*it : nullptr;
}

constexpr std::size_t longest_name = 32;

// The longest name in the table that `text` at `pos` starts with. Names are
// ASCII letters and digits, possibly ending in ";".
const NamedReference* longest_named_reference_at(std::string_view text, std::size_t pos)
{
    std::size_t end = pos;
    while (end < text.size() && end - pos < longest_name && is_ascii_alphanumeric(text[end]))
        ++end;
    if (end < text.size() && end - pos < longest_name && text[end] == ';')
        ++end;
    for (; end > pos; --end)
        if (const auto* entry = find_named_reference(text.substr(pos, end - pos)))
            return entry;
    return nullptr;
}

// In an attribute value a legacy reference without ";" stays text when a
// letter, digit or "=" follows it, so that "?a=1&copy=2" survives in URLs.
bool stays_text_in_attribute(const NamedReference& reference, std::string_view text,
                             std::size_t after)
{
    if (reference.name.ends_with(';') || after >= text.size())
        return false;
    return text[after] == '=' || is_ascii_alphanumeric(text[after]);
}

std::optional<std::size_t> append_named_reference(std::string_view text, std::size_t pos,
                                                  std::string& value)
{
    const auto* reference = longest_named_reference_at(text, pos);
    if (!reference)
        return std::nullopt;
    const std::size_t after = pos + reference->name.size();
    if (stays_text_in_attribute(*reference, text, after))
        return std::nullopt;
    value += reference->value;
    return after;
}

}  // namespace

std::size_t append_character_reference(std::string_view text, std::size_t ampersand,
                                       std::string& value)
{
    const std::size_t pos = ampersand + 1;
    std::optional<std::size_t> end;
    if (pos < text.size() && text[pos] == '#')
        end = append_numeric_reference(text, pos + 1, value);
    else
        end = append_named_reference(text, pos, value);
    if (end)
        return *end;
    value += '&';
    return pos;
}

}  // namespace html
