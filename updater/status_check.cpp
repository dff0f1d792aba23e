/*
 * Turns an HTTP answer with a 4xx or 5xx status into a runtime_error naming status, reason and
 * final address; other statuses return quietly.
 */
#include "status_check.h"

#include <stdexcept>
#include <string>

namespace updater {

void check_status(const Response& response)
{
    // Stays null for statuses such as 302 or 600, so nothing is thrown.
    const char* kind = nullptr;
    if (response.status >= 400 && response.status < 500)
        kind = " Client Error: ";
    else if (response.status >= 500 && response.status < 600)
        kind = " Server Error: ";
    if (kind)
        throw std::runtime_error(std::to_string(response.status) + kind + response.reason +
                                 " for url: " + response.final_address);
}

}  // namespace updater
