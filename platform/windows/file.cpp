// Files through the system's handles; "\" and "/" both separate components.
#include "platform.h"

#include <algorithm>
#include <stdexcept>

#include "file.h"
#include "windows/helpers/system_message.h"
#include "windows/helpers/wide_text.h"
#include "windows/helpers/windows_api.h"

namespace platform {
namespace {

// File keeps the HANDLE as an integer; this turns it back.
HANDLE native(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

// Text that is not valid UTF-8 is reported as a failure to open that path.
std::wstring wide_path(std::string_view path)
{
    try {
        return to_wide(path);
    } catch (const std::runtime_error& not_utf8) {
        fail_on_file("cannot open", path, not_utf8.what());
    }
}

}  // namespace

std::intptr_t open_file_handle(std::string_view path, FileUse use)
{
    // Reading opens only an existing file; writing creates the file or empties an existing one.
    const bool read = use == FileUse::read;
    // Others may read and write it meanwhile, as with the C runtime's files.
    const HANDLE handle = ::CreateFileW(wide_path(path).c_str(), read ? GENERIC_READ : GENERIC_WRITE,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        read ? OPEN_EXISTING : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        fail_on_file("cannot open", path, system_message(::GetLastError()));
    return reinterpret_cast<std::intptr_t>(handle);
}

// Reads at most size bytes and returns how many arrived; a failed read goes to fail_on_file with
// the system's message.
std::size_t read_some(std::intptr_t handle, char* buffer, std::size_t size, const std::string& path)
{
    DWORD got = 0;
    if (!::ReadFile(native(handle), buffer, static_cast<DWORD>(size), &got, nullptr))
        fail_on_file("cannot read", path, system_message(::GetLastError()));
    return got;
}

std::size_t write_some(std::intptr_t handle, std::string_view bytes, const std::string& path)
{
    // Each write is capped at 2^30 bytes so the count fits a DWORD; the return value tells how
    // much was taken.
    constexpr std::size_t largest_write = 1u << 30;
    DWORD written = 0;
    const auto size = static_cast<DWORD>(std::min(bytes.size(), largest_write));
    if (!::WriteFile(native(handle), bytes.data(), size, &written, nullptr))
        fail_on_file("cannot write", path, system_message(::GetLastError()));
    // A write that succeeds yet takes nothing is reported as a write fault instead of as progress.
    if (written == 0)
        fail_on_file("cannot write", path, system_message(ERROR_WRITE_FAULT));
    return written;
}

// Reports a failed close by returning the system's message rather than throwing; nothing means
// closed.
std::optional<std::string> close_file_handle(std::intptr_t handle)
{
    if (!::CloseHandle(native(handle)))
        return system_message(::GetLastError());
    return std::nullopt;
}

}  // namespace platform
