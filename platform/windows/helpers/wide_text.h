// Text crossing platform.h is UTF-8; the system's wide functions take UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Strict: throws std::runtime_error when the text is not valid UTF-8.
std::wstring to_wide(std::string_view utf8);

// An unpaired surrogate becomes U+FFFD.
std::string to_utf8(std::wstring_view wide);

// The two halves of a UTF-16 surrogate pair.
constexpr bool is_high_surrogate(char32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool is_low_surrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace platform
