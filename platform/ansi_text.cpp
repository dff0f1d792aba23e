/*
 * Builds the messages that encode_ansi and decode_ansi throw. describe_character names a UTF-8
 * character by its bytes and code point. The two error builders add an optional description to a
 * fixed sentence.
 */
#include "ansi_text.h"

#include <cstdint>
#include <cstdio>

namespace platform {
namespace {

// "what " where there is something to say, else nothing.
std::string followed_by_blank(std::string_view what)
{
    return what.empty() ? std::string() : std::string(what) + " ";
}

}  // namespace

std::string describe_character(std::string_view utf8)
{
    // utf8 must not be empty, because its first byte is read without a check.
    const auto lead = static_cast<unsigned char>(utf8[0]);
    // The lead byte gives the length. For 'é', encoded as C3 A9, the lead C3 gives length 2, and
    // the mask 0x7F >> 2 = 0x1F leaves 3. Then (3 << 6) | 0x29 = 0xE9, which prints as "U+00E9".
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    std::uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
    // The loop stops at the end of the text, so a cut-off character yields fewer bits instead of a
    // read past the end.
    for (std::size_t i = 1; i < length && i < utf8.size(); ++i)
        code = (code << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3Fu);
    char number[16];
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(code));
    return "'" + std::string(utf8.substr(0, length)) + "' (" + number + ")";
}

std::runtime_error unrepresentable_text(std::string_view charset, std::string_view character)
{
    return std::runtime_error("the text holds a character " + followed_by_blank(character) + "that the character set " +
                              std::string(charset) + " cannot represent");
}

std::runtime_error undefined_bytes(std::string_view charset, std::string_view byte)
{
    return std::runtime_error("the text holds a byte " + followed_by_blank(byte) + "that the character set " +
                              std::string(charset) + " does not define");
}

}  // namespace platform
