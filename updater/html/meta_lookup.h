// Finding an element by one attribute in an HTML document and reading another.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace html {

struct AttributeLookup {
    bool element_found = false;                  // a matching start tag exists
    std::optional<std::string> attribute_value;  // its wanted attribute, if present
};

// Looks at the start tags of `document` (UTF-8 text) in source order and takes the
// first whose name is `tag` and whose attribute `key` equals `key_value` exactly;
// returns that tag's attribute `wanted`, decoded.
AttributeLookup find_first_attribute(std::string_view document, std::string_view tag,
                                     std::string_view key, std::string_view key_value,
                                     std::string_view wanted);

}  // namespace html
