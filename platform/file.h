// Private to the platform layer: the system half of File, which
// linux/file.cpp and windows/file.cpp provide; file.cpp holds the rest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The handle of a File that holds none: no descriptor on Linux,
// INVALID_HANDLE_VALUE on Windows.
constexpr std::intptr_t no_file_handle = -1;

enum class FileUse { create_or_truncate, read };

// Opens the file at a path of platform.h's form. Throws (fail_on_file) when
// it cannot.
std::intptr_t open_file_handle(std::string_view path, FileUse use);

// Reads up to `size` bytes; 0 at the end of the file.
std::size_t read_some(std::intptr_t handle, char* buffer, std::size_t size, const std::string& path);

// Writes a part of the bytes, at least one; returns how many.
std::size_t write_some(std::intptr_t handle, std::string_view bytes, const std::string& path);

// Closes the handle; returns the system's description of a failure, or
// nothing. The handle is closed either way.
std::optional<std::string> close_file_handle(std::intptr_t handle);

// Throws the failure of an operation on a file as one line:
// "cannot open 'C:\out\Build.bat': Access is denied."
[[noreturn]] void fail_on_file(std::string_view what, std::string_view path, std::string_view reason);

}  // namespace platform
