// The installed version: the whole of version.txt in the working directory.
#pragma once

#include <string>

#include "platform.h"

namespace updater {

// Opens "version.txt" in the working directory for reading.
platform::File open_version_file();

// Reads the rest of `file` as text in the ANSI code page, strictly, with
// CR LF and a lone CR turned into LF; nothing trimmed, a BOM kept.
std::string read_installed_version(platform::File& file);

}  // namespace updater
