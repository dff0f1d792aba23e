// Lenient decoding of text received from elsewhere (a web page's body):
// iconv does the conversion; every code unit it refuses becomes U+FFFD and
// the conversion goes on after it. glibc's UTF-8 decoder lets code points above
// U+10FFFF and five- and six-byte forms through, so the result is checked
// once more and every byte of an ill-formed sequence becomes U+FFFD too.
#include "platform.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <utility>

#include "linux/helpers/iconv_handle.h"

namespace platform {
namespace {

constexpr std::string_view replacement_character = "\xEF\xBF\xBD";

// Character set names are IANA names; anything else (iconv's "//IGNORE" and
// "//TRANSLIT" suffixes in particular) must not reach iconv_open.
bool is_plain_charset_name(std::string_view charset)
{
    auto allowed = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_' || c == '.' || c == ':' || c == '+';
    };
    return !charset.empty() && charset.size() <= 64 && std::all_of(charset.begin(), charset.end(), allowed);
}

// The length of the well-formed UTF-8 sequence that starts `text`, or 0.
std::size_t well_formed_length(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;  // bounds of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return 0;
    if (lead == 0xE0)
        low = 0xA0;  // no overlong forms
    else if (lead == 0xED)
        high = 0x9F;  // no surrogates
    else if (lead == 0xF0)
        low = 0x90;
    else if (lead == 0xF4)
        high = 0x8F;  // nothing above U+10FFFF
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    return length;
}

// The length of the well-formed start of `text`.
std::size_t well_formed_prefix(std::string_view text)
{
    std::size_t prefix = 0;
    while (prefix < text.size()) {
        const std::size_t length = well_formed_length(text.substr(prefix));
        if (length == 0)
            break;
        prefix += length;
    }
    return prefix;
}

// Text that is well-formed already, as most is, is given back without a copy.
std::string with_ill_formed_bytes_replaced(std::string decoded)
{
    const std::size_t prefix = well_formed_prefix(decoded);
    if (prefix == decoded.size())
        return decoded;
    std::string text = decoded.substr(0, prefix);
    std::string_view utf8 = std::string_view(decoded).substr(prefix);
    while (!utf8.empty()) {
        const std::size_t length = well_formed_length(utf8);
        if (length == 0) {
            text.append(replacement_character);
            utf8.remove_prefix(1);
        } else {
            text.append(utf8.substr(0, length));
            utf8.remove_prefix(length);
        }
    }
    return text;
}

// The size of the code unit of a character set: what to skip past a unit
// that does not decode, so that the rest stays aligned.
std::size_t code_unit_size(std::string_view charset)
{
    std::string name(charset);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (name.starts_with("utf-16") || name.starts_with("utf16") || name.starts_with("ucs-2") ||
        name.starts_with("ucs2"))
        return 2;
    if (name.starts_with("utf-32") || name.starts_with("utf32") || name.starts_with("ucs-4") ||
        name.starts_with("ucs4"))
        return 4;
    return 1;
}

}  // namespace

std::string decode_charset_lenient(std::string_view bytes, std::string_view charset)
{
    if (!is_plain_charset_name(charset))
        throw std::invalid_argument("unknown character set: " + std::string(charset));
    IconvHandle converter("UTF-8", std::string(charset).c_str());
    const std::size_t unit = code_unit_size(charset);
    std::string text;
    text.reserve(bytes.size());  // most text decodes to about its own size
    bool resume = false;
    while (true) {
        std::size_t stopped_at = 0;
        if (converter.convert(bytes, text, &stopped_at, resume) || stopped_at >= bytes.size())
            return with_ill_formed_bytes_replaced(std::move(text));
        // Skip the one unit that cannot start a character here.
        text.append(replacement_character);
        bytes.remove_prefix(std::min(bytes.size(), stopped_at + unit));
        resume = true;
    }
}

}  // namespace platform
