/*
 * Finds the first start tag with a given name whose key attribute equals a given value, and
 * reports whether such a tag exists and what its wanted attribute holds. The tokenizer keeps only
 * the key and wanted attributes of that tag name, and it yields tags one at a time until one
 * matches.
 */
#include "meta_lookup.h"

#include <utility>

#include "start_tag_tokenizer.h"

namespace html {

AttributeLookup find_first_attribute(std::string_view document, std::string_view tag,
                                     std::string_view key, std::string_view key_value,
                                     std::string_view wanted)
{
    return find_first_attribute(std::string(document), tag, key, key_value, wanted);
}

AttributeLookup find_first_attribute(std::string&& document, std::string_view tag,
                                     std::string_view key, std::string_view key_value,
                                     std::string_view wanted)
{
    StartTagTokenizer tokenizer(std::move(document),
                                AttributeSelection::only(tag, {std::string(key), std::string(wanted)}));
    while (auto start_tag = tokenizer.next()) {
        if (start_tag->name != tag)
            continue;
        const std::string* key_attribute = start_tag->attribute(key);
        if (!key_attribute || *key_attribute != key_value)
            continue;
        AttributeLookup found;
        found.element_found = true;
        // The value is moved out of the tag, which is dropped on return. A match without the
        // attribute still sets element_found.
        if (std::string* value = start_tag->attribute(wanted))
            found.attribute_value = std::move(*value);
        return found;
    }
    // With no match, both fields keep their defaults.
    return {};
}

}  // namespace html
