/*
 * Turns UTF-16 or UTF-32 bytes into UTF-16 text one character at a time. decode_unicode_units
 * first fixes the byte order, from a leading BOM or from the charset. It then repeatedly calls the
 * UTF-16 or UTF-32 taker, each of which removes exactly the bytes it consumed from the shared
 * view. Both takers read units through read_unit and append through append_code_point.
 */
#include "windows/helpers/unicode_units.h"

#include "windows/helpers/wide_text.h"

namespace platform {
namespace {

constexpr wchar_t replacement_character = 0xFFFD;

// The unit of `size` bytes at the start of `bytes`.
char32_t read_unit(std::string_view bytes, std::size_t size, ByteOrder order)
{
    // Assembles the unit most significant byte first: for bytes FE FF and size 2, big order reads
    // 0xFEFF, while little order reads bytes[1] first and gets 0xFFFE.
    char32_t unit = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const std::size_t at = order == ByteOrder::big ? i : size - 1 - i;
        unit = (unit << 8) | static_cast<unsigned char>(bytes[at]);
    }
    return unit;
}

// Consumes a BOM, if there is one, and returns the byte order it gives.
ByteOrder order_from_bom(std::string_view& bytes, std::size_t size, ByteOrder otherwise)
{
    // Too few bytes to hold one unit cannot start with a BOM, so the view is left untouched.
    if (bytes.size() < size)
        return otherwise;
    // Exactly one order can read 0xFEFF from given bytes: UTF-32 FF FE 00 00 reads 0xFFFE0000 big
    // but 0x0000FEFF little, so the BOM is taken as little-endian.
    for (const ByteOrder order : {ByteOrder::big, ByteOrder::little}) {
        if (read_unit(bytes, size, order) == 0xFEFF) {
            bytes.remove_prefix(size);
            return order;
        }
    }
    return otherwise;
}

void append_code_point(std::wstring& text, char32_t code)
{
    // A code point above the BMP is split into a surrogate pair: U+1F600 gives 0xF600 after
    // subtracting 0x10000, which becomes 0xD800+0x3D = 0xD83D and 0xDC00+0x200 = 0xDE00.
    if (code < 0x10000) {
        text.push_back(static_cast<wchar_t>(code));
    } else {
        text.push_back(static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10)));
        text.push_back(static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
    }
}

// Takes one UTF-16 character (one unit, or a surrogate pair) off the bytes.
void take_utf16_character(std::string_view& bytes, ByteOrder order, std::wstring& text)
{
    const char32_t unit = read_unit(bytes, 2, order);
    bytes.remove_prefix(2);
    // The pair is taken only when a whole second unit remains and it is a low surrogate. A high
    // surrogate followed by anything else leaves that next unit for the following call, so
    // alignment holds.
    if (is_high_surrogate(unit) && bytes.size() >= 2 && is_low_surrogate(read_unit(bytes, 2, order))) {
        append_code_point(text, unit);
        append_code_point(text, read_unit(bytes, 2, order));
        bytes.remove_prefix(2);
    } else {
        // A lone surrogate of either half is replaced on its own; both halves lie below 0x10000,
        // so a valid pair is appended unit by unit as it stands.
        const bool lone_surrogate = is_high_surrogate(unit) || is_low_surrogate(unit);
        append_code_point(text, lone_surrogate ? replacement_character : unit);
    }
}

// Takes one UTF-32 unit off the bytes.
void take_utf32_character(std::string_view& bytes, ByteOrder order, std::wstring& text)
{
    const char32_t unit = read_unit(bytes, 4, order);
    bytes.remove_prefix(4);
    // Values beyond U+10FFFF and surrogate values are not characters in UTF-32, so each becomes
    // one U+FFFD and costs exactly its four bytes.
    const bool decodes = unit <= 0x10FFFF && !is_high_surrogate(unit) && !is_low_surrogate(unit);
    append_code_point(text, decodes ? unit : replacement_character);
}

}  // namespace

std::wstring decode_unicode_units(std::string_view bytes, const Charset& charset)
{
    // The unit size decides the decoder: 2 selects UTF-16 and anything else UTF-32.
    const std::size_t size = charset.unit_size;
    const ByteOrder order = charset.order_from_bom ? order_from_bom(bytes, size, charset.order) : charset.order;
    std::wstring text;
    while (bytes.size() >= size) {
        if (size == 2)
            take_utf16_character(bytes, order, text);
        else
            take_utf32_character(bytes, order, text);
    }
    // Fewer bytes than one unit remain at the end, say 1 of a 5-byte UTF-16 input after two units;
    // however many there are, they add a single U+FFFD.
    if (!bytes.empty())
        text.push_back(replacement_character);
    return text;
}

}  // namespace platform
