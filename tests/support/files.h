// Reading and writing whole files, as bytes; paths as UTF-8 text.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test_support {

// The whole content of `path`; throws when it cannot be read.
std::string read_file(const std::filesystem::path& path);

// Writes `bytes` to `path`, replacing what was there; throws when it cannot.
void write_file(const std::filesystem::path& path, std::string_view bytes);

// The path as UTF-8 text, as platform.h takes and gives paths, and back.
std::string utf8(const std::filesystem::path& path);
std::filesystem::path path_from_utf8(const std::string& text);

}  // namespace test_support
