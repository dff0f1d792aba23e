// The pass as installed: the addresses are built in when the program is
// built, and the certificate bundle lies beside the program.
#include <iostream>
#include <optional>

#include "message_boxes.h"
#include "platform.h"
#include "update_check.h"

#ifndef TOVRIN_VERSION_PAGE
#error "TOVRIN_VERSION_PAGE must name the version page"
#endif
#ifndef TOVRIN_RELEASE_DOWNLOAD_BASE
#error "TOVRIN_RELEASE_DOWNLOAD_BASE must name the release-download base"
#endif

namespace updater {

int run_update_check()
{
    std::optional<HttpsClient> client;
    Facilities facilities;
    try {
        // The HTML reader needs no set-up; the others in their order.
        client.emplace(platform::program_folder() / "cacert.pem");
        facilities = standard_facilities();
        set_up_toolkit();
    } catch (const std::exception& failure) {
        std::cerr << "TovrinUpdatingSystem: " << failure.what() << '\n';
        return 1;
    }
    const Addresses addresses{.version_page = TOVRIN_VERSION_PAGE,
                              .download_base = TOVRIN_RELEASE_DOWNLOAD_BASE};
    return check_for_update(*client, addresses, facilities);
}

}  // namespace updater
