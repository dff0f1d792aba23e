// Character references ("&amp;", "&#49;", "&#x20AC;") inside attribute values.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace html {

// `text[ampersand]` is an "&" inside an attribute value. Decodes the reference
// that starts there, as the HTML tokenizer does in an attribute value, and
// appends the result to `value`. Returns the position just after what was
// consumed. When nothing is decoded, only the "&" itself is appended and
// consumed; the characters after it are then ordinary value characters.
std::size_t append_character_reference(std::string_view text, std::size_t ampersand,
                                       std::string& value);

}  // namespace html
