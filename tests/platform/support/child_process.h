// Runs a program of the tests as a child process with the standard streams
// the test chooses, and waits for it. A stream left out is really missing in
// the child: a closed descriptor on Linux; on Windows no handle and no
// console, as for a windowed program (wine would hand a console child its
// parent's).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct StandardFiles {
    std::optional<std::filesystem::path> input;   // an existing file
    std::optional<std::filesystem::path> output;  // created afresh
    std::optional<std::filesystem::path> error;   // created afresh
};

// Runs `program` with the given arguments (plain words, no quoting needed),
// in `folder` when one is given; returns its exit code, or throws when it
// cannot be started or does not end within a minute.
int run_child(const std::filesystem::path& program, const std::vector<std::string>& arguments,
              const StandardFiles& files, const std::filesystem::path& folder = {});
