// Waiting on a condition instead of for a fixed time.
#pragma once

#include <chrono>
#include <filesystem>
#include <thread>

namespace test_support {

// How long a wait may last before the test gives up. Generous, since it only
// keeps a broken test from hanging (the sanitizer build on a loaded machine
// is slow); a passing test never waits that long.
inline constexpr std::chrono::milliseconds patience = std::chrono::seconds(60);

// Checks `condition` every few milliseconds until it holds, for at most
// `limit`; returns whether it held.
template <typename Condition>
bool eventually(Condition condition, std::chrono::milliseconds limit = patience)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return condition();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Waits, as `eventually` does, for `path` to exist.
inline bool appears(const std::filesystem::path& path, std::chrono::milliseconds limit = patience)
{
    return eventually([&] { return std::filesystem::exists(path); }, limit);
}

}  // namespace test_support
