// Files through descriptors; "\" is turned into "/" first.
#include "platform.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "file.h"
#include "linux/helpers/native_path.h"

namespace platform {

std::intptr_t open_file_handle(std::string_view path, FileUse use)
{
    // Reading opens read-only. Any other use opens for writing, creating the file or emptying it.
    const int flags = use == FileUse::read ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC;
    // O_CLOEXEC stops the descriptor from passing to programs started by exec. The mode 0666 is
    // narrowed by the process's umask.
    const int fd = ::open(native_path(path).c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0)
        fail_on_file("cannot open", path, std::strerror(errno));
    return fd;
}

std::size_t read_some(std::intptr_t handle, char* buffer, std::size_t size, const std::string& path)
{
    while (true) {
        // A read interrupted by a signal (EINTR) is retried, and any other error throws with the
        // system's message. A result of 0 means end of file and ends File::read_all's loop.
        const ssize_t got = ::read(static_cast<int>(handle), buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno != EINTR)
            fail_on_file("cannot read", path, std::strerror(errno));
    }
}

std::size_t write_some(std::intptr_t handle, std::string_view bytes, const std::string& path)
{
    while (true) {
        // A partial count is returned as it is, and File::write_all calls again for the rest.
        // EINTR is retried, and other errors throw.
        const ssize_t written = ::write(static_cast<int>(handle), bytes.data(), bytes.size());
        if (written >= 0)
            return static_cast<std::size_t>(written);
        if (errno != EINTR)
            fail_on_file("cannot write", path, std::strerror(errno));
    }
}

std::optional<std::string> close_file_handle(std::intptr_t handle)
{
    // After EINTR the descriptor is closed all the same on Linux.
    if (::close(static_cast<int>(handle)) != 0 && errno != EINTR)
        return std::strerror(errno);
    return std::nullopt;
}

}  // namespace platform
