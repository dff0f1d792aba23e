// The update checker's one pass, from the version page to the question and
// the opening of the installer's download address.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "https_client.h"

namespace updater {

// Where the pass looks: the version page and the release-download base.
struct Addresses {
    std::string version_page;
    std::string download_base;
};

// The pass's ways to the user and to the browser.
struct Facilities {
    std::function<bool(const std::string& version)> ask_update_question;
    std::function<void(const std::string& description)> show_error_box;
    std::function<void(const std::string& address)> open_in_browser;
};

// The facilities of the installed program: Tk's message boxes and the
// default browser.
Facilities standard_facilities();

// The guarded part of the pass and its one handler, with the facilities
// set up. Returns the exit status: 0, or 1 when the handler itself fails.
int check_for_update(HttpsClient& client, const Addresses& addresses, const Facilities& facilities);

// The whole pass with the built-in addresses and the certificate bundle
// beside the program; gives the exit status.
int run_update_check();

}  // namespace updater
