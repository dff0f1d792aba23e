// Decoding bytes in a Windows code page, strictly, a character at a time
// where needed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The bytes as UTF-16, or nothing when they hold a sequence that the code
// page does not define. Windows decodes some such bytes all the same: in a
// single-byte code page whose bytes 0x80-0x9F are not C1 controls it turns
// the undefined ones into the C1 control of the same value (0x81 in cp1252
// into U+0081), and in US-ASCII it drops the eighth bit; those bytes count
// as undefined here.
std::optional<std::wstring> decode_strictly(unsigned code_page, std::string_view bytes);

struct DecodedCharacter {
    std::size_t length;  // in bytes
    std::wstring text;
};

// The character that starts the bytes, or nothing when no sequence there
// decodes.
std::optional<DecodedCharacter> first_character(unsigned code_page, std::string_view bytes);

}  // namespace platform
