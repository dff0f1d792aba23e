#include "start_tag.h"

#include <algorithm>
#include <ranges>

namespace html {

const std::string* StartTag::attribute(std::string_view wanted) const {
    auto later_first = std::views::reverse(attributes);
    const auto it = std::ranges::find(later_first, wanted, &Attribute::name);
    return it == later_first.end() ? nullptr : &it->value;
}

}  // namespace html
