// Whether the version page's answer is an error.
#pragma once

#include "https_client.h"

namespace updater {

// Throws "<status> Client Error: <reason> for url: <address>" for a status
// from 400 to 499, and the same with "Server Error" from 500 to 599.
void check_status(const Response& response);

}  // namespace updater
