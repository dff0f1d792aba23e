// UTF-16 and UTF-32, which MultiByteToWideChar does not decode, decoded
// leniently in plain C++: a unit that does not decode (a lone surrogate, a
// value beyond U+10FFFF, bytes left over at the end) becomes one U+FFFD and
// the rest stays aligned.
#pragma once

#include <string>
#include <string_view>

#include "windows/helpers/charset_names.h"

namespace platform {

// The bytes in the charset's units (2 or 4 bytes) as UTF-16 text. Where the
// charset takes its byte order from a BOM, a BOM at the start is consumed;
// otherwise it is text.
std::wstring decode_unicode_units(std::string_view bytes, const Charset& charset);

}  // namespace platform
