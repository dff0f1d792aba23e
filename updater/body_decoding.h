// The version page's body as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace updater {

// The body as UTF-8 text, decoded with the charset that `content_type`
// names; without one, ISO-8859-1 for text types and UTF-8 otherwise (also
// for a charset that is unknown). Undecodable bytes become U+FFFD.
std::string decode_body(std::string_view body, const std::optional<std::string>& content_type);

}  // namespace updater
