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
// returns that tag's attribute `wanted`, decoded. Names are given in lower case.
// Only `key` and `wanted` of the tags named `tag` are kept while looking, so
// memory stays a small multiple of the document's size whatever it holds.
AttributeLookup find_first_attribute(std::string_view document, std::string_view tag,
                                     std::string_view key, std::string_view key_value,
                                     std::string_view wanted);
// The same, reading `document` itself instead of a copy.
AttributeLookup find_first_attribute(std::string&& document, std::string_view tag,
                                     std::string_view key, std::string_view key_value,
                                     std::string_view wanted);

}  // namespace html
