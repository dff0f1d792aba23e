// The pass as installed: the addresses are built in when the program is
// built, and the certificate bundle lies beside the program.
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
    // The set-up is not guarded: its failure ends the program (main).
    // The HTML reader needs no set-up; the others in their order.
    HttpsClient client(platform::program_folder() / "cacert.pem");
    const Facilities facilities = standard_facilities();
    set_up_toolkit();
    const Addresses addresses{.version_page = TOVRIN_VERSION_PAGE,
                              .download_base = TOVRIN_RELEASE_DOWNLOAD_BASE};
    return check_for_update(client, addresses, facilities);
}

}  // namespace updater
