// Standard reason phrases of HTTP status codes, for answers that carry none.
#pragma once

#include <string>

namespace updater {

// The standard phrase of `status`, or the empty text for a code without one.
std::string standard_status_phrase(long status);

}  // namespace updater
