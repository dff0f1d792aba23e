#include "platform.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

#include "linux/native_path.h"

namespace platform {
namespace {

[[noreturn]] void fail(const char* what, const std::string& path, int error)
{
    throw std::runtime_error(std::string(what) + " '" + path + "': " + std::strerror(error));
}

int open_or_throw(std::string_view path, int flags)
{
    const int fd = ::open(native_path(path).c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0)
        fail("cannot open", std::string(path), errno);
    return fd;
}

}  // namespace

File::File(std::intptr_t handle, std::string path) : handle_(handle), path_(std::move(path)) {}

File File::create_or_truncate(std::string_view path)
{
    return File(open_or_throw(path, O_WRONLY | O_CREAT | O_TRUNC), std::string(path));
}

File File::open_for_reading(std::string_view path)
{
    return File(open_or_throw(path, O_RDONLY), std::string(path));
}

File::File(File&& other) noexcept : handle_(other.handle_), path_(std::move(other.path_))
{
    other.handle_ = -1;
}

File& File::operator=(File&& other) noexcept
{
    if (this != &other) {
        if (handle_ >= 0)
            ::close(static_cast<int>(handle_));
        handle_ = other.handle_;
        path_ = std::move(other.path_);
        other.handle_ = -1;
    }
    return *this;
}

File::~File()
{
    if (handle_ >= 0)
        ::close(static_cast<int>(handle_));
}

void File::write_all(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(static_cast<int>(handle_), bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail("cannot write", path_, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

std::string File::read_all()
{
    std::string content;
    char buffer[8192];
    while (true) {
        const ssize_t got = ::read(static_cast<int>(handle_), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            fail("cannot read", path_, errno);
        }
        if (got == 0)
            return content;
        content.append(buffer, static_cast<std::size_t>(got));
    }
}

void File::close()
{
    if (handle_ < 0)
        return;
    const int fd = static_cast<int>(handle_);
    handle_ = -1;
    if (::close(fd) != 0 && errno != EINTR)
        fail("cannot close", path_, errno);
}

}  // namespace platform
