/*
 * Reads the announced version by handing the page text to the HTML attribute lookup, and turns a
 * missing element and a missing attribute into two distinct runtime errors.
 */
#include "announced_version.h"

#include <stdexcept>
#include <utility>

#include "meta_lookup.h"

namespace updater {

std::string announced_version(std::string page_text)
{
    html::AttributeLookup lookup =
        html::find_first_attribute(std::move(page_text), "meta", "name", "current-version", "content");
    if (!lookup.element_found)
        throw std::runtime_error("the version page has no meta element named current-version");
    if (!lookup.attribute_value)
        throw std::runtime_error("the version page's current-version meta element has no attribute content");
    // The value is moved out, since the lookup result is dropped right after.
    return std::move(*lookup.attribute_value);
}

}  // namespace updater
