// On Linux the role of the ANSI code page is played by the character set of
// the locale (LC_CTYPE from the environment), converted strictly with iconv.
#include "platform.h"

#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <iconv.h>
#include <langinfo.h>
#include <stdexcept>

#include "linux/iconv_handle.h"

namespace platform {
namespace {

// The UTF-8 character that starts at `at`, quoted and with its code point.
std::string describe_character(std::string_view utf8, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    std::uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length && at + i < utf8.size(); ++i)
        code = (code << 6) | (static_cast<unsigned char>(utf8[at + i]) & 0x3Fu);
    char number[16];
    std::snprintf(number, sizeof number, "U+%04X", static_cast<unsigned>(code));
    return "'" + std::string(utf8.substr(at, length)) + "' (" + number + ")";
}

}  // namespace

std::string ansi_charset_name()
{
    // Read the environment's locale without disturbing the process's own.
    locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0))
        return nl_langinfo(CODESET);
    std::string name = nl_langinfo_l(CODESET, locale);
    freelocale(locale);
    return name;
}

std::string encode_ansi(std::string_view utf8)
{
    const std::string charset = ansi_charset_name();
    IconvHandle converter(charset.c_str(), "UTF-8");
    std::string out;
    std::size_t stopped_at = utf8.size();
    if (!converter.convert(utf8, out, &stopped_at)) {
        const std::string character = stopped_at < utf8.size() ? describe_character(utf8, stopped_at) + " " : "";
        throw std::runtime_error("the text holds a character " + character + "that the character set " +
                                 charset + " cannot represent");
    }
    return out;
}

std::string decode_ansi(std::string_view bytes)
{
    const std::string charset = ansi_charset_name();
    IconvHandle converter("UTF-8", charset.c_str());
    std::string out;
    if (!converter.convert(bytes, out))
        throw std::runtime_error("the text holds a byte that the character set " + charset +
                                 " does not define");
    return out;
}

}  // namespace platform
