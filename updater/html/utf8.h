// Writing Unicode code points as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace html {

// Appends `code_point` (at most U+10FFFF) to `out` as UTF-8.
void append_utf8(std::string& out, char32_t code_point);

// U+FFFD REPLACEMENT CHARACTER, as UTF-8.
inline constexpr std::string_view replacement_character = "\xEF\xBF\xBD";

}  // namespace html
