// Lenient decoding of text received from elsewhere (a web page's body): every
// byte sequence that does not decode becomes U+FFFD and decoding goes on.
#include "platform.h"

#include <stdexcept>
#include <string>

#include "windows/helpers/charset_names.h"
#include "windows/helpers/code_page.h"
#include "windows/helpers/unicode_units.h"
#include "windows/helpers/wide_text.h"

namespace platform {
namespace {

// Windows would put the code page's own default character (often "?") where
// a sequence does not decode; each such place gets U+FFFD instead.
std::string decode_code_page_lenient(unsigned code_page, std::string_view bytes)
{
    if (auto text = decode_strictly(code_page, bytes))
        return to_utf8(*text);
    std::wstring text;
    while (!bytes.empty()) {
        if (auto character = first_character(code_page, bytes)) {
            text += character->text;
            bytes.remove_prefix(character->length);
        } else {
            text += L'\xFFFD';
            bytes.remove_prefix(1);
        }
    }
    return to_utf8(text);
}

}  // namespace

std::string decode_charset_lenient(std::string_view bytes, std::string_view charset)
{
    const std::optional<Charset> found = find_charset(charset);
    if (!found)
        throw std::invalid_argument("unknown character set: " + std::string(charset));
    if (found->unit_size > 1)
        return to_utf8(decode_unicode_units(bytes, *found));
    return decode_code_page_lenient(found->code_page, bytes);
}

}  // namespace platform
