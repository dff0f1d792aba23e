// The address of an announced release's installer.
#pragma once

#include <string>
#include <string_view>

namespace updater {

// base + "Tovrin" + version + "/TovrinSetup" + version + ".exe".
std::string download_address(std::string_view base, std::string_view version);

// The address as handed to the browser opener: characters that cannot stand
// in an address (controls, blank, " < > \ ^ ` { | }) and every byte outside
// ASCII are percent-encoded, so that the opener cannot take part of it for
// something else; everything else is kept.
std::string address_for_opener(std::string_view address);

}  // namespace updater
