/*
 * Decodes bytes in a Windows code page strictly, refusing what MultiByteToWideChar rejects and
 * also bytes it lets through although the page leaves them undefined. decode_strictly does the
 * checking; first_character runs it over growing prefixes to find one whole character, so callers
 * can step through text and find where decoding stops.
 */
#include "windows/helpers/code_page.h"

#include <algorithm>
#include <climits>

#include "windows/helpers/windows_api.h"

namespace platform {
namespace {

constexpr unsigned us_ascii = 20127;

// The ISO 8859 code pages define 0x80-0x9F as the C1 controls.
bool defines_c1_controls(unsigned code_page)
{
    return (code_page >= 28591 && code_page <= 28606) || code_page == 38598;
}

std::size_t longest_character(unsigned code_page)
{
    CPINFO info{};
    if (!::GetCPInfo(code_page, &info))
        return 1;
    // A failed query counts as a single-byte page.
    return info.MaxCharSize;
}

bool is_undefined_c1_byte(unsigned char byte, wchar_t decoded)
{
    // An undefined C1 byte comes back as the code point with the same number, so 0x81 becomes
    // U+0081.
    return byte >= 0x80 && byte <= 0x9F && decoded == byte;
}

// Bytes that Windows decodes although the code page leaves them undefined.
bool holds_invented_byte(unsigned code_page, std::string_view bytes, std::wstring_view text)
{
    if (code_page == us_ascii)  // Windows drops the eighth bit
        return std::any_of(bytes.begin(), bytes.end(), [](char byte) { return (byte & 0x80) != 0; });
    // Only single-byte pages that leave 0x80-0x9F undefined and gave one unit per byte are
    // checked, so text[i] pairs with bytes[i].
    if (longest_character(code_page) != 1 || defines_c1_controls(code_page) || bytes.size() != text.size())
        return false;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (is_undefined_c1_byte(static_cast<unsigned char>(bytes[i]), text[i]))
            return true;
    return false;
}

}  // namespace

std::optional<std::wstring> decode_strictly(unsigned code_page, std::string_view bytes)
{
    if (bytes.empty())
        return std::wstring();
    if (bytes.size() > INT_MAX)
        return std::nullopt;
    const int length = static_cast<int>(bytes.size());
    // MB_ERR_INVALID_CHARS makes an invalid sequence fail the call, which then returns 0.
    const int needed = ::MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes.data(), length, nullptr, 0);
    if (needed == 0)
        return std::nullopt;
    std::wstring text(static_cast<std::size_t>(needed), L'\0');
    ::MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes.data(), length, text.data(), needed);
    if (holds_invented_byte(code_page, bytes, text))
        return std::nullopt;
    return text;
}

std::optional<DecodedCharacter> first_character(unsigned code_page, std::string_view bytes)
{
    // A lead byte alone never decodes, so the shortest sequence that does is
    // the whole character.
    const std::size_t longest = std::min(bytes.size(), longest_character(code_page));
    // Lengths go up from 1 to the page's longest; empty input tries no length and gives nothing.
    for (std::size_t length = 1; length <= longest; ++length)
        if (auto text = decode_strictly(code_page, bytes.substr(0, length)))
            return DecodedCharacter{length, std::move(*text)};
    return std::nullopt;
}

}  // namespace platform
