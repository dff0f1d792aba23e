// What File does on every system: who owns the handle, when it is closed,
// how whole reads and writes are made of the system's partial ones.
#include "platform.h"

#include <stdexcept>
#include <utility>

#include "file.h"

namespace platform {

File::File(std::intptr_t handle, std::string path) : handle_(handle), path_(std::move(path)) {}

File File::create_or_truncate(std::string_view path)
{
    return File(open_file_handle(path, FileUse::create_or_truncate), std::string(path));
}

File File::open_for_reading(std::string_view path)
{
    return File(open_file_handle(path, FileUse::read), std::string(path));
}

File::File(File&& other) noexcept
    : handle_(std::exchange(other.handle_, no_file_handle)), path_(std::move(other.path_))
{
}

File& File::operator=(File&& other) noexcept
{
    if (this != &other) {
        // The file held so far goes as in the destructor.
        if (handle_ != no_file_handle)
            close_file_handle(handle_);
        handle_ = std::exchange(other.handle_, no_file_handle);
        path_ = std::move(other.path_);
    }
    return *this;
}

File::~File()
{
    // A destructor has nobody to report a failure to: close() is for that.
    if (handle_ != no_file_handle)
        close_file_handle(handle_);
}

void File::write_all(std::string_view bytes)
{
    while (!bytes.empty())
        bytes.remove_prefix(write_some(handle_, bytes, path_));
}

std::string File::read_all()
{
    std::string content;
    char buffer[8192];
    while (const std::size_t got = read_some(handle_, buffer, sizeof buffer, path_))
        content.append(buffer, got);
    return content;
}

void File::close()
{
    if (handle_ == no_file_handle)
        return;
    // The handle is gone whatever the system reports, so it is never closed twice.
    const std::intptr_t handle = std::exchange(handle_, no_file_handle);
    if (const std::optional<std::string> failure = close_file_handle(handle))
        fail_on_file("cannot close", path_, *failure);
}

void fail_on_file(std::string_view what, std::string_view path, std::string_view reason)
{
    throw std::runtime_error(std::string(what) + " '" + std::string(path) + "': " + std::string(reason));
}

}  // namespace platform
