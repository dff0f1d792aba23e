// The tokenizer must survive any input, and what it yields must be sound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "meta_lookup.h"
#include "start_tag_tokenizer.h"

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Well-formed UTF-8: lead bytes with the right number of continuation bytes,
// no overlong forms, no surrogates, nothing above U+10FFFF.
bool is_valid_utf8(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned lead = bytes[i];
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2
                           : lead >= 0xE0 && lead < 0xF0 ? 3 : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        char32_t code_point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80)
                return false;
            code_point = code_point << 6 | (bytes[i + k] & 0x3F);
        }
        constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code_point < smallest[length] || code_point > 0x10FFFF)
            return false;
        if (code_point >= 0xD800 && code_point <= 0xDFFF)
            return false;
        i += length;
    }
    return true;
}

bool has_upper_case_ascii(std::string_view name)
{
    for (char c : name)
        if (c >= 'A' && c <= 'Z')
            return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view document(reinterpret_cast<const char*>(data), size);

    // Decoding never breaks text apart: well-formed input gives well-formed
    // names and values.
    const bool well_formed = is_valid_utf8(document);
    html::AttributeLookup first_match;  // found among all attributes
    html::StartTagTokenizer tokenizer(document);
    while (auto tag = tokenizer.next()) {
        require(!tag->name.empty() && !has_upper_case_ascii(tag->name));
        require(!well_formed || is_valid_utf8(tag->name));
        for (const auto& attribute : tag->attributes) {
            require(!attribute.name.empty() && !has_upper_case_ascii(attribute.name));
            require(!well_formed || (is_valid_utf8(attribute.name) && is_valid_utf8(attribute.value)));
        }
        const std::string* name = tag->attribute("name");
        if (!first_match.element_found && tag->name == "meta" && name && *name == "current-version") {
            first_match.element_found = true;
            if (const std::string* content = tag->attribute("content"))
                first_match.attribute_value = *content;
        }
    }

    // The look-up keeps only the attributes it needs, and finds the same.
    const auto result = html::find_first_attribute(document, "meta", "name", "current-version", "content");
    require(result.element_found || !result.attribute_value);
    require(result.element_found == first_match.element_found);
    require(result.attribute_value == first_match.attribute_value);
    return 0;
}
