#include "meta_lookup.h"

#include "start_tag_tokenizer.h"

namespace html {

AttributeLookup find_first_attribute(std::string_view document, std::string_view tag,
                                     std::string_view key, std::string_view key_value,
                                     std::string_view wanted) {
    StartTagTokenizer tokenizer(document);
    while (auto start_tag = tokenizer.next()) {
        if (start_tag->name != tag) continue;
        const std::string* key_attribute = start_tag->attribute(key);
        if (!key_attribute || *key_attribute != key_value) continue;
        AttributeLookup found;
        found.element_found = true;
        if (const std::string* value = start_tag->attribute(wanted)) found.attribute_value = *value;
        return found;
    }
    return {};
}

}  // namespace html
