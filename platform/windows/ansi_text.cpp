// Text files are written and read in the active ANSI code page, strictly:
// a character the code page cannot hold, or a byte it does not define, is a
// failure, never a replacement.
#include "platform.h"

#include <climits>
#include <cstdio>
#include <stdexcept>

#include "ansi_text.h"
#include "windows/helpers/code_page.h"
#include "windows/helpers/wide_text.h"
#include "windows/helpers/windows_api.h"

namespace platform {
namespace {

// UTF-8 and GB18030 hold every character; Windows refuses the flag and the
// default-character report for them.
bool holds_every_character(UINT code_page)
{
    // Returning true makes encode_strictly pass no flags and no used_default pointer, so failure
    // there shows only as a zero result.
    return code_page == CP_UTF8 || code_page == 54936;
}

// Encodes text with no substitution: nothing when the call fails or any character fell back to the
// default, the bytes otherwise. Empty text gives an empty string without calling Windows; text
// longer than INT_MAX throws, since the length goes in as an int.
std::optional<std::string> encode_strictly(UINT code_page, std::wstring_view text)
{
    if (text.empty())
        return std::string();
    if (text.size() > INT_MAX)
        throw std::runtime_error("the text is too long to convert");
    const int length = static_cast<int>(text.size());
    const bool complete = holds_every_character(code_page);
    const DWORD flags = complete ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL used_default = FALSE;
    BOOL* const report = complete ? nullptr : &used_default;
    // This first call, with no buffer, only measures; the second fills a string of exactly that
    // size.
    const int needed = ::WideCharToMultiByte(code_page, flags, text.data(), length, nullptr, 0, nullptr, report);
    if (needed == 0 || used_default)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(needed), '\0');
    ::WideCharToMultiByte(code_page, flags, text.data(), length, bytes.data(), needed, nullptr, report);
    return bytes;
}

// A high surrogate at the end, or before a unit that is not a low surrogate, counts as one unit.
bool starts_surrogate_pair(std::wstring_view text, std::size_t at)
{
    return is_high_surrogate(text[at]) && at + 1 < text.size() && is_low_surrogate(text[at + 1]);
}

// Encodes one character or surrogate pair at a time to name the first one that fails; encode_ansi
// calls it only after the whole text has failed.
std::string first_unrepresentable_character(UINT code_page, std::wstring_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = starts_surrogate_pair(text, at) ? 2 : 1;
        const std::wstring_view character = text.substr(at, length);
        if (!encode_strictly(code_page, character))
            return describe_character(to_utf8(character));
        at += length;
    }
    return "";
}

// Walks whole characters with first_character and returns the offset where none decodes, or the
// length when each does; for "ab" followed by an undefined byte it returns 2.
std::size_t first_undefined_byte(UINT code_page, std::string_view bytes)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto character = first_character(code_page, bytes.substr(at));
        if (!character)
            break;
        at += character->length;
    }
    return at;
}

std::string describe_byte(std::string_view bytes, std::size_t at)
{
    if (at >= bytes.size())
        return "";
    char text[48];
    std::snprintf(text, sizeof text, "0x%02X at offset %zu", static_cast<unsigned char>(bytes[at]), at);
    return text;
}

}  // namespace

std::string ansi_charset_name()
{
    // GetACP returning 1252 gives "cp1252".
    return "cp" + std::to_string(::GetACP());
}

std::string encode_ansi(std::string_view utf8)
{
    const std::wstring text = to_wide(utf8);
    const UINT code_page = ::GetACP();
    if (auto bytes = encode_strictly(code_page, text))
        return std::move(*bytes);
    throw unrepresentable_text(ansi_charset_name(), first_unrepresentable_character(code_page, text));
}

std::string decode_ansi(std::string_view bytes)
{
    const UINT code_page = ::GetACP();
    if (auto text = decode_strictly(code_page, bytes))
        return to_utf8(*text);
    throw undefined_bytes(ansi_charset_name(), describe_byte(bytes, first_undefined_byte(code_page, bytes)));
}

}  // namespace platform
