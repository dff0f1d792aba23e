// Files through the system's handles; "\" and "/" both separate components.
#include "platform.h"

#include <algorithm>
#include <stdexcept>

#include "windows/system_message.h"
#include "windows/wide_text.h"
#include "windows/windows_api.h"

namespace platform {
namespace {

constexpr std::intptr_t closed = -1;

[[noreturn]] void fail(const char* what, const std::string& path, DWORD error)
{
    throw std::runtime_error(std::string(what) + " '" + path + "': " + system_message(error));
}

HANDLE native(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

std::intptr_t open_or_throw(std::string_view path, DWORD access, DWORD disposition)
{
    std::wstring wide_path;
    try {
        wide_path = to_wide(path);
    } catch (const std::runtime_error& not_utf8) {
        throw std::runtime_error("cannot open '" + std::string(path) + "': " + not_utf8.what());
    }
    // Others may read and write it meanwhile, as with the C runtime's files.
    const HANDLE handle = ::CreateFileW(wide_path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        fail("cannot open", std::string(path), ::GetLastError());
    return reinterpret_cast<std::intptr_t>(handle);
}

}  // namespace

File::File(std::intptr_t handle, std::string path) : handle_(handle), path_(std::move(path)) {}

File File::create_or_truncate(std::string_view path)
{
    return File(open_or_throw(path, GENERIC_WRITE, CREATE_ALWAYS), std::string(path));
}

File File::open_for_reading(std::string_view path)
{
    return File(open_or_throw(path, GENERIC_READ, OPEN_EXISTING), std::string(path));
}

File::File(File&& other) noexcept : handle_(other.handle_), path_(std::move(other.path_))
{
    other.handle_ = closed;
}

File& File::operator=(File&& other) noexcept
{
    if (this != &other) {
        if (handle_ != closed)
            ::CloseHandle(native(handle_));
        handle_ = other.handle_;
        path_ = std::move(other.path_);
        other.handle_ = closed;
    }
    return *this;
}

File::~File()
{
    if (handle_ != closed)
        ::CloseHandle(native(handle_));
}

void File::write_all(std::string_view bytes)
{
    constexpr std::size_t largest_write = 1u << 30;
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto size = static_cast<DWORD>(std::min(bytes.size(), largest_write));
        if (!::WriteFile(native(handle_), bytes.data(), size, &written, nullptr))
            fail("cannot write", path_, ::GetLastError());
        if (written == 0)
            fail("cannot write", path_, ERROR_WRITE_FAULT);
        bytes.remove_prefix(written);
    }
}

std::string File::read_all()
{
    std::string content;
    char buffer[8192];
    while (true) {
        DWORD got = 0;
        if (!::ReadFile(native(handle_), buffer, sizeof buffer, &got, nullptr))
            fail("cannot read", path_, ::GetLastError());
        if (got == 0)
            return content;
        content.append(buffer, got);
    }
}

void File::close()
{
    if (handle_ == closed)
        return;
    const HANDLE handle = native(handle_);
    handle_ = closed;
    if (!::CloseHandle(handle))
        fail("cannot close", path_, ::GetLastError());
}

}  // namespace platform
