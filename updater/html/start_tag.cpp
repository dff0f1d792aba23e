#include "start_tag.h"

#include <algorithm>

namespace html {

const std::string* StartTag::attribute(std::string_view wanted) const {
    const auto later_first = std::find_if(attributes.rbegin(), attributes.rend(),
        [wanted](const Attribute& attribute) { return attribute.name == wanted; });
    return later_first == attributes.rend() ? nullptr : &later_first->value;
}

}  // namespace html
