// Paths as the libraries take them: Tcl and libcurl (built with Unicode file
// names on Windows) both want UTF-8, whatever the system's code page.
#pragma once

#include <filesystem>
#include <string>

namespace updater {

inline std::string utf8_path(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace updater
