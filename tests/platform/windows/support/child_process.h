// Runs a program of the tests as a child process with the standard handles
// the test chooses, and waits for it. The child has no console, like a
// windowed program: a handle left null is really missing there (wine would
// hand a console child its parent's).
#pragma once

#include <filesystem>
#include <string>

#include "windows/helpers/handles.h"
#include "windows/helpers/windows_api.h"

struct StandardHandles {
    HANDLE input = nullptr;
    HANDLE output = nullptr;
    HANDLE error = nullptr;
};

// Runs `program` with the given arguments (plain words, no quoting needed),
// in `folder` when one is given; returns its exit code, or throws when it
// cannot be started or does not end within a minute.
unsigned long run_child(const std::filesystem::path& program, const std::wstring& arguments,
                        const StandardHandles& handles, const std::filesystem::path& folder = {});

// A file to hand to a child as a standard handle: created for writing, or an
// existing one opened for reading.
class InheritableFile {
public:
    enum Use { write, read };
    InheritableFile(const std::filesystem::path& path, Use use);
    HANDLE handle() const { return handle_.get(); }

private:
    platform::UniqueHandle handle_;
};

// The whole content of a file, as bytes.
std::string read_file(const std::filesystem::path& path);

// Waits up to `seconds` for the file to exist.
bool appears_within(const std::filesystem::path& path, int seconds);

// Tries for up to `seconds` to delete the file or folder, with all it holds.
bool removed_within(const std::filesystem::path& path, int seconds);
