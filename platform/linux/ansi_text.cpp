// On Linux the role of the ANSI code page is played by the character set of
// the locale (LC_CTYPE from the environment), converted strictly with iconv.
#include "platform.h"

#include <cerrno>
#include <clocale>
#include <iconv.h>
#include <langinfo.h>
#include <stdexcept>

#include "linux/iconv_handle.h"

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
    if (!converter.convert(utf8, out))
        throw std::runtime_error("the text holds a character that the character set " + charset +
                                 " cannot represent");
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
