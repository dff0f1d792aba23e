#include "update_check.h"

#include <iostream>
#include <stdexcept>

#include "announced_version.h"
#include "body_decoding.h"
#include "download_address.h"
#include "installed_version.h"
#include "message_boxes.h"
#include "platform.h"
#include "status_check.h"

namespace updater {
namespace {

// The version page as text. Its bytes are let go when the text is made, and
// the text when the version is found: at most two forms of the page are held
// at once.
std::string page_text(HttpsClient& client, const std::string& repolink)
{
    const Response response = client.get(repolink);
    check_status(response);
    return decode_body(response.body, response.content_type);
}

// Steps from the GET of the page to the opening of the download address.
void check_and_offer(HttpsClient& client, const Addresses& addresses, const Facilities& facilities)
{
    const std::string& repolink = addresses.version_page;
    const std::string version = announced_version(page_text(client, repolink));

    // Held open across the question and the browser request.
    platform::File file = open_version_file();
    const std::string currentversion = read_installed_version(file);
    if (currentversion != version && facilities.ask_update_question(version))
        facilities.open_in_browser(address_for_opener(download_address(addresses.download_base, version)));
    file.close();
}

std::string description_of_current_failure()
{
    try {
        throw;
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return "an unexpected failure";
    }
}

}  // namespace

Facilities standard_facilities()
{
    return Facilities{
        .ask_update_question = [](const std::string& version) { return ask_update_question(version); },
        .show_error_box = [](const std::string& description) { show_error_box(description); },
        .open_in_browser = [](const std::string& address) { platform::open_in_browser(address); },
    };
}

int check_for_update(HttpsClient& client, const Addresses& addresses, const Facilities& facilities)
{
    std::string description;
    try {
        check_and_offer(client, addresses, facilities);
        return 0;
    } catch (...) {
        // The version file, if it was open, is closed by now.
        description = description_of_current_failure();
    }
    try {
        facilities.show_error_box(description);
        return 0;
    } catch (...) {
        std::cerr << "TovrinUpdatingSystem: " << description << "; then: "
                  << description_of_current_failure() << '\n';
        return 1;
    }
}

}  // namespace updater
