// Private to the platform layer: how encode_ansi and decode_ansi report what
// they refuse, on every system.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// The UTF-8 character that starts `utf8`, quoted, with its code point:
// "'é' (U+00E9)".
std::string describe_character(std::string_view utf8);

// The failure of encode_ansi; `character` describes the first character that
// the character set cannot hold, or is empty where that is not known.
std::runtime_error unrepresentable_text(std::string_view charset, std::string_view character);

// The failure of decode_ansi; `byte` describes the first byte that the
// character set does not define ("0x81 at offset 2"), or is empty where that
// is not known.
std::runtime_error undefined_bytes(std::string_view charset, std::string_view byte);

}  // namespace platform
