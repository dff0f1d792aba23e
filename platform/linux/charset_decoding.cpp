// Lenient decoding of text received from elsewhere (a web page's body):
// iconv does the conversion; every byte it refuses becomes U+FFFD and the
// conversion goes on after it.
#include "platform.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "linux/iconv_handle.h"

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

}  // namespace

std::string decode_charset_lenient(std::string_view bytes, std::string_view charset)
{
    if (!is_plain_charset_name(charset))
        throw std::invalid_argument("unknown character set: " + std::string(charset));
    IconvHandle converter("UTF-8", std::string(charset).c_str());
    std::string text;
    while (true) {
        std::size_t stopped_at = 0;
        if (converter.convert(bytes, text, &stopped_at) || stopped_at >= bytes.size())
            return text;
        // Skip the one byte that cannot start a character here.
        text.append(replacement_character);
        bytes.remove_prefix(stopped_at + 1);
    }
}

}  // namespace platform
