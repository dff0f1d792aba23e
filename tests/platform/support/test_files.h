// Files and folders as the platform tests look at them.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

// The path as platform.h takes and gives paths: UTF-8 text.
inline std::string utf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

inline std::filesystem::path path_from_utf8(const std::string& text)
{
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

// The whole content of a file, as bytes.
inline std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Polls `condition` every tenth of a second for up to `seconds`; returns its
// last value.
template <typename Condition>
bool within(int seconds, Condition condition)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// Waits up to `seconds` for the file to exist.
inline bool appears_within(const std::filesystem::path& path, int seconds)
{
    return within(seconds, [&] { return std::filesystem::exists(path); });
}

// Tries for up to `seconds` to delete the file or folder, with all it holds
// (on Windows a running program's file and a folder that a process works in
// cannot be deleted).
inline bool removed_within(const std::filesystem::path& path, int seconds)
{
    return within(seconds, [&] {
        std::error_code in_use;
        std::filesystem::remove_all(path, in_use);
        return !std::filesystem::exists(path);
    });
}
