#include "platform.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "windows/helpers/handles.h"
#include "windows/helpers/path_form.h"
#include "windows/helpers/system_message.h"
#include "windows/helpers/windows_api.h"

namespace platform {
namespace {

// The path the program was started by: a link's, when started through one.
std::wstring module_file_name()
{
    // The buffer grows until the whole path fits: long paths are allowed.
    std::wstring path(MAX_PATH, L'\0');
    while (true) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            throw std::runtime_error("cannot find the program's own file: " + system_message(::GetLastError()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// The path of the file itself, links resolved, as the system names it; or
// nothing where the system cannot name it (some file systems cannot, and
// wine cannot beyond MAX_PATH).
std::optional<std::wstring> final_path(const std::wstring& path)
{
    // No access is asked for: only the file's name is read.
    const HANDLE opened = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const UniqueHandle file(opened);
    std::wstring name(MAX_PATH, L'\0');
    while (true) {
        const DWORD flags = FILE_NAME_NORMALIZED | VOLUME_NAME_DOS;
        const DWORD length = ::GetFinalPathNameByHandleW(file.get(), name.data(), static_cast<DWORD>(name.size()), flags);
        if (length == 0)
            return std::nullopt;
        // Too small a buffer: the length asked for counts the terminating null.
        if (length < name.size()) {
            name.resize(length);
            return name;
        }
        name.resize(length);
    }
}

}  // namespace

std::filesystem::path program_folder()
{
    const std::wstring started_by = module_file_name();
    // Where the system cannot resolve the path, the one the program was
    // started by still names its file; only a link's folder would be wrong.
    const std::wstring file = ordinary_path(final_path(started_by).value_or(started_by));
    return std::filesystem::path(file).parent_path();
}

}  // namespace platform
