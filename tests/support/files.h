// Reading and writing whole files, as bytes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test_support {

// The whole content of `path`; throws when it cannot be read.
std::string read_file(const std::filesystem::path& path);

// Writes `bytes` to `path`, replacing what was there; throws when it cannot.
void write_file(const std::filesystem::path& path, std::string_view bytes);

}  // namespace test_support
