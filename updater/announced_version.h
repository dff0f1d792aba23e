// The version that the version page announces.
#pragma once

#include <string>

namespace updater {

// The value of the content attribute of the first meta element named
// "current-version". Throws when there is no such element or attribute.
// Takes the text over: it is let go as soon as the value is found.
std::string announced_version(std::string page_text);

}  // namespace updater
