// What the portable tests need from the system they run on: the ANSI code
// page under test, and whether this process still holds a file open.
#pragma once

#include <filesystem>
#include <string>

#include "environment_variable.h"

namespace test_system {

// The ANSI code page under test. On Linux it is the locale's character set,
// which a test chooses through LC_ALL, put back as it was when this object
// goes; on Windows it is the system's (1252 for the test runs) and stays as
// it is.
class AnsiLocale {
public:
    void use(const char* name) const
    {
#ifdef _WIN32
        (void)name;
#else
        lc_all_.set(name);
#endif
    }
    // One that cannot hold `unrepresentable` (below): ASCII alone on Linux.
    void use_narrow() const { use("C"); }

private:
    test_support::EnvironmentVariable lc_all_{"LC_ALL"};
};

// A character that the ANSI code page under test cannot hold (ASCII alone
// on Linux with LC_ALL=C, code page 1252 on Windows), as UTF-8.
#ifdef _WIN32
inline const std::string unrepresentable = "\xE4\xB8\xAD";  // U+4E2D
#else
inline const std::string unrepresentable = "\xC3\xA9";  // U+00E9
#endif

// "café" as the ANSI code page under a UTF-8 locale (Linux) or 1252 (Windows) writes it.
#ifdef _WIN32
inline const std::string cafe_in_ansi = "caf\xE9";
#else
inline const std::string cafe_in_ansi = "caf\xC3\xA9";
#endif

// Whether this process still has `file` open.
inline bool is_open_in_this_process(const std::filesystem::path& file)
{
#ifdef _WIN32
    // A file can be renamed only while nobody holds it open without
    // sharing; the programs open files without sharing.
    std::error_code failed;
    std::filesystem::path moved = file;
    moved += ".moved";
    std::filesystem::rename(file, moved, failed);
    if (failed)
        return true;
    std::filesystem::rename(moved, file);
    return false;
#else
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code gone;
        if (std::filesystem::read_symlink(fd.path(), gone) == std::filesystem::canonical(file))
            return true;
    }
    return false;
#endif
}

}  // namespace test_system
