/*
 * Finds how Windows should decode a character set label: the label is lower-cased and compared
 * against a fixed table of names, and the first exact match decides. Code page rows, built by cp,
 * carry a page number for MultiByteToWideChar; UTF-16 and UTF-32 rows, built by unicode_units,
 * carry a unit size and byte order instead. A code page row that matches is still refused when the
 * system reports its page invalid, so the answer can differ between systems while the table stays
 * fixed.
 */
#include "windows/helpers/charset_names.h"

#include <string>

#include "windows/helpers/windows_api.h"

namespace platform {
namespace {

// One table row: a label, already lower-case, and what it decodes as.
struct Name {
    std::string_view name;
    Charset charset;
};

// A Windows code page, by its number.
constexpr Charset cp(unsigned number)
{
    // Byte order and BOM handling mean nothing to a code page; little and false only fill those
    // fields.
    return {1, number, ByteOrder::little, false};
}

constexpr Charset unicode_units(unsigned size, ByteOrder order, bool order_from_bom)
{
    // The code page stays 0 for these; they are told apart by unit_size, which is above 1.
    return {size, 0, order, order_from_bom};
}

// Without a BOM, UTF-16 and UTF-32 are big-endian.
constexpr Charset utf16 = unicode_units(2, ByteOrder::big, true);
// With the order named in the label, order_from_bom is false, so the fixed order holds.
constexpr Charset utf16le = unicode_units(2, ByteOrder::little, false);
constexpr Charset utf16be = unicode_units(2, ByteOrder::big, false);
constexpr Charset utf32 = unicode_units(4, ByteOrder::big, true);
constexpr Charset utf32le = unicode_units(4, ByteOrder::little, false);
constexpr Charset utf32be = unicode_units(4, ByteOrder::big, false);

// Every name must be lower-case, because find_charset lower-cases the wanted name and compares
// exactly, so a row with a capital letter would never match. Several labels share one charset;
// latin1, l1 and cp819 all give cp(28591), for example.
constexpr Name names[] = {
    {"utf-8", cp(65001)}, {"utf8", cp(65001)}, {"unicode-1-1-utf-8", cp(65001)},
    {"utf-16", utf16}, {"utf16", utf16}, {"utf-16le", utf16le}, {"utf16le", utf16le},
    {"utf-16be", utf16be}, {"utf16be", utf16be},
    {"utf-32", utf32}, {"utf32", utf32}, {"utf-32le", utf32le}, {"utf32le", utf32le},
    {"utf-32be", utf32be}, {"utf32be", utf32be},
    {"us-ascii", cp(20127)}, {"ascii", cp(20127)}, {"ansi_x3.4-1968", cp(20127)}, {"iso646-us", cp(20127)},
    {"iso-ir-6", cp(20127)}, {"us", cp(20127)}, {"ibm367", cp(20127)}, {"cp367", cp(20127)},
    {"csascii", cp(20127)},
    {"iso-8859-1", cp(28591)}, {"iso8859-1", cp(28591)}, {"iso_8859-1", cp(28591)}, {"iso88591", cp(28591)},
    {"iso_8859-1:1987", cp(28591)}, {"latin1", cp(28591)}, {"l1", cp(28591)}, {"iso-ir-100", cp(28591)},
    {"cp819", cp(28591)}, {"ibm819", cp(28591)}, {"csisolatin1", cp(28591)},
    {"iso-8859-2", cp(28592)}, {"iso8859-2", cp(28592)}, {"iso_8859-2", cp(28592)}, {"latin2", cp(28592)},
    {"l2", cp(28592)}, {"csisolatin2", cp(28592)},
    {"iso-8859-3", cp(28593)}, {"iso8859-3", cp(28593)}, {"iso_8859-3", cp(28593)}, {"latin3", cp(28593)},
    {"iso-8859-4", cp(28594)}, {"iso8859-4", cp(28594)}, {"iso_8859-4", cp(28594)}, {"latin4", cp(28594)},
    {"iso-8859-5", cp(28595)}, {"iso8859-5", cp(28595)}, {"iso_8859-5", cp(28595)}, {"cyrillic", cp(28595)},
    {"iso-8859-6", cp(28596)}, {"iso8859-6", cp(28596)}, {"iso_8859-6", cp(28596)}, {"arabic", cp(28596)},
    {"iso-8859-7", cp(28597)}, {"iso8859-7", cp(28597)}, {"iso_8859-7", cp(28597)}, {"greek", cp(28597)},
    {"iso-8859-8", cp(28598)}, {"iso8859-8", cp(28598)}, {"iso_8859-8", cp(28598)}, {"hebrew", cp(28598)},
    {"iso-8859-8-i", cp(38598)},
    {"iso-8859-9", cp(28599)}, {"iso8859-9", cp(28599)}, {"iso_8859-9", cp(28599)}, {"latin5", cp(28599)},
    {"iso-8859-10", cp(28600)}, {"iso8859-10", cp(28600)}, {"latin6", cp(28600)},
    {"iso-8859-11", cp(28601)}, {"iso8859-11", cp(28601)},
    {"iso-8859-13", cp(28603)}, {"iso8859-13", cp(28603)}, {"latin7", cp(28603)},
    {"iso-8859-14", cp(28604)}, {"iso8859-14", cp(28604)}, {"latin8", cp(28604)},
    {"iso-8859-15", cp(28605)}, {"iso8859-15", cp(28605)}, {"iso_8859-15", cp(28605)}, {"latin-9", cp(28605)},
    {"latin9", cp(28605)},
    {"iso-8859-16", cp(28606)}, {"iso8859-16", cp(28606)}, {"latin10", cp(28606)},
    {"windows-874", cp(874)}, {"cp874", cp(874)}, {"tis-620", cp(874)},
    {"windows-1250", cp(1250)}, {"cp1250", cp(1250)}, {"x-cp1250", cp(1250)},
    {"windows-1251", cp(1251)}, {"cp1251", cp(1251)}, {"x-cp1251", cp(1251)},
    {"windows-1252", cp(1252)}, {"cp1252", cp(1252)}, {"x-cp1252", cp(1252)},
    {"windows-1253", cp(1253)}, {"cp1253", cp(1253)}, {"x-cp1253", cp(1253)},
    {"windows-1254", cp(1254)}, {"cp1254", cp(1254)}, {"x-cp1254", cp(1254)},
    {"windows-1255", cp(1255)}, {"cp1255", cp(1255)}, {"x-cp1255", cp(1255)},
    {"windows-1256", cp(1256)}, {"cp1256", cp(1256)}, {"x-cp1256", cp(1256)},
    {"windows-1257", cp(1257)}, {"cp1257", cp(1257)}, {"x-cp1257", cp(1257)},
    {"windows-1258", cp(1258)}, {"cp1258", cp(1258)}, {"x-cp1258", cp(1258)},
    {"ibm437", cp(437)}, {"cp437", cp(437)}, {"437", cp(437)},
    {"ibm850", cp(850)}, {"cp850", cp(850)}, {"850", cp(850)},
    {"ibm866", cp(866)}, {"cp866", cp(866)}, {"866", cp(866)}, {"csibm866", cp(866)},
    {"koi8-r", cp(20866)}, {"koi8r", cp(20866)}, {"koi8", cp(20866)}, {"cskoi8r", cp(20866)},
    {"koi8-u", cp(21866)}, {"koi8-ru", cp(21866)},
    {"macintosh", cp(10000)}, {"mac", cp(10000)}, {"x-mac-roman", cp(10000)}, {"csmacintosh", cp(10000)},
    {"x-mac-cyrillic", cp(10007)}, {"x-mac-ukrainian", cp(10007)},
    {"shift_jis", cp(932)}, {"shift-jis", cp(932)}, {"sjis", cp(932)}, {"ms_kanji", cp(932)},
    {"csshiftjis", cp(932)}, {"windows-31j", cp(932)}, {"x-sjis", cp(932)}, {"cp932", cp(932)},
    {"euc-jp", cp(20932)}, {"eucjp", cp(20932)}, {"x-euc-jp", cp(20932)}, {"cseucpkdfmtjapanese", cp(20932)},
    {"gbk", cp(936)}, {"gb2312", cp(936)}, {"gb_2312", cp(936)}, {"gb_2312-80", cp(936)}, {"chinese", cp(936)},
    {"csgb2312", cp(936)}, {"iso-ir-58", cp(936)}, {"x-gbk", cp(936)}, {"cp936", cp(936)},
    {"windows-936", cp(936)},
    {"gb18030", cp(54936)},
    {"big5", cp(950)}, {"big5-hkscs", cp(950)}, {"cn-big5", cp(950)}, {"csbig5", cp(950)},
    {"x-x-big5", cp(950)}, {"cp950", cp(950)},
    {"euc-kr", cp(949)}, {"euckr", cp(949)}, {"cseuckr", cp(949)}, {"ks_c_5601-1987", cp(949)},
    {"ks_c_5601-1989", cp(949)}, {"ksc5601", cp(949)}, {"ksc_5601", cp(949)}, {"korean", cp(949)},
    {"iso-ir-149", cp(949)}, {"windows-949", cp(949)}, {"cp949", cp(949)},
};

// Only ASCII A to Z change; other bytes, including those of non-ASCII UTF-8, pass through
// unchanged, so "UTF-8" becomes "utf-8".
std::string lower_case(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

// A linear search, exact after lower-casing, so "utf-8;" or a label with spaces around it finds
// nothing. For "ISO-8859-1" the search reaches the row "iso-8859-1", and the answer is cp(28591)
// unless IsValidCodePage says the system lacks that page; then the search stops with nothing
// rather than trying later rows.
std::optional<Charset> find_charset(std::string_view name)
{
    const std::string wanted = lower_case(name);
    for (const Name& known : names) {
        if (known.name != wanted)
            continue;
        // UTF-16 and UTF-32 rows skip this check, so their code page 0 is never asked about.
        if (known.charset.unit_size == 1 && !::IsValidCodePage(known.charset.code_page))
            return std::nullopt;
        return known.charset;
    }
    // A label that is in no row ends up here.
    return std::nullopt;
}

}  // namespace platform
