// On Linux the role of the ANSI code page is played by the character set of
// the locale (LC_CTYPE from the environment), converted strictly with iconv.
#include "platform.h"

#include <clocale>
#include <langinfo.h>

#include "ansi_text.h"
#include "linux/helpers/iconv_handle.h"

namespace platform {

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
    if (!converter.convert(utf8, out, &stopped_at))
        throw unrepresentable_text(charset, stopped_at < utf8.size() ? describe_character(utf8.substr(stopped_at)) : "");
    return out;
}

std::string decode_ansi(std::string_view bytes)
{
    const std::string charset = ansi_charset_name();
    IconvHandle converter("UTF-8", charset.c_str());
    std::string out;
    if (!converter.convert(bytes, out))
        throw undefined_bytes(charset, "");
    return out;
}

}  // namespace platform
