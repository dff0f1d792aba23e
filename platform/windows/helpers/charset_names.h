// Character set names (IANA names and the labels that web pages use) and the
// ways Windows can decode them.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

enum class ByteOrder { little, big };

struct Charset {
    // 1 for a Windows code page, which MultiByteToWideChar decodes; 2 or 4
    // for UTF-16 and UTF-32, which it does not.
    unsigned unit_size;
    unsigned code_page;  // of a code page
    ByteOrder order;     // of UTF-16 and UTF-32 ...
    bool order_from_bom;  // ... unless a byte order mark, then consumed, says otherwise
};

// Nothing for a name that is unknown, that carries anything beyond the name,
// or whose code page this system lacks. Case does not matter.
std::optional<Charset> find_charset(std::string_view name);

}  // namespace platform
