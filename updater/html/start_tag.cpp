/*
 * Looks up attributes on a start tag and decides which attributes a reader keeps: either every
 * one, or only the listed names of a single tag.
 */
#include "start_tag.h"

#include <algorithm>
#include <utility>

namespace html {

const std::string* StartTag::attribute(std::string_view wanted) const
{
    // Searching from the back makes the later of two repeated attributes win: for a="1" a="2" the
    // search stops at the second and yields "2".
    const auto later_first = std::find_if(attributes.rbegin(), attributes.rend(),
        [wanted](const Attribute& attribute) { return attribute.name == wanted; });
    return later_first == attributes.rend() ? nullptr : &later_first->value;
}

std::string* StartTag::attribute(std::string_view wanted)
{
    // The mutable overload reuses the const search and casts const away from its result, so both
    // overloads share one lookup.
    return const_cast<std::string*>(std::as_const(*this).attribute(wanted));
}

AttributeSelection AttributeSelection::only(std::string_view tag, std::vector<std::string> names)
{
    AttributeSelection selection;
    selection.all_ = false;
    selection.tag_ = tag;
    selection.names_ = std::move(names);
    return selection;
}

bool AttributeSelection::keeps(std::string_view tag, std::string_view attribute) const
{
    if (all_)
        return true;
    // With an empty names list, as none() builds, nothing matches, whatever the tag.
    return tag == tag_ && std::find(names_.begin(), names_.end(), attribute) != names_.end();
}

}  // namespace html
