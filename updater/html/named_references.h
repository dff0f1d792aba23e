// The table of HTML named character references.
#pragma once

#include <span>
#include <string_view>

namespace html {

struct NamedReference {
    std::string_view name;   // without the leading "&"; ends with ";" unless a legacy form
    std::string_view value;  // UTF-8
};

// All named references, sorted by name in byte order.
std::span<const NamedReference> named_references();

}  // namespace html
