// The version page as the pass reads it: fetched, status checked, decoded.
#pragma once

#include <string>
#include <string_view>

#include "updater/https_client.h"

namespace updater {

// Throws "<status> Client Error: <reason> for url: <address>" for a status
// from 400 to 499, and the same with "Server Error" from 500 to 599.
void check_status(const Response& response);

// The body as UTF-8 text, decoded with the charset that `content_type`
// names; without one, ISO-8859-1 for text types and UTF-8 otherwise (also
// for a charset that is unknown). Undecodable bytes become U+FFFD.
std::string decode_body(std::string_view body, const std::optional<std::string>& content_type);

// The value of the content attribute of the first meta element named
// "current-version". Throws when there is no such element or attribute.
// Takes the text over: it is let go as soon as the value is found.
std::string announced_version(std::string page_text);

}  // namespace updater
