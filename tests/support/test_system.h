// What the portable tests need from the system they run on: a process id for
// unique folder names, the ANSI code page under test, and whether this
// process still holds a file open.
#pragma once

#include <filesystem>
#include <string>

#ifdef _WIN32
#include <process.h>
#else
#include <cstdlib>
#include <unistd.h>
#endif

namespace test_system {

inline int process_id()
{
#ifdef _WIN32
    return _getpid();
#else
    return ::getpid();
#endif
}

// On Linux the ANSI code page is the locale's character set, which a test
// chooses through LC_ALL; on Windows it is the system's (1252 for the test
// runs) and stays as it is.
inline void use_locale(const char* name)
{
#ifdef _WIN32
    (void)name;
#else
    ::setenv("LC_ALL", name, 1);
#endif
}

inline void restore_locale()
{
#ifndef _WIN32
    ::unsetenv("LC_ALL");
#endif
}

// A character that the ANSI code page under test cannot hold (ASCII alone
// on Linux with LC_ALL=C, code page 1252 on Windows), as UTF-8.
#ifdef _WIN32
inline const std::string unrepresentable = "\xE4\xB8\xAD";  // U+4E2D
inline void use_narrow_locale() {}
#else
inline const std::string unrepresentable = "\xC3\xA9";  // U+00E9
inline void use_narrow_locale() { use_locale("C"); }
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
