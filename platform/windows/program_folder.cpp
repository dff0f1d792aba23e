#include "platform.h"

#include <stdexcept>
#include <string>

#include "windows/system_message.h"
#include "windows/windows_api.h"

namespace platform {

std::filesystem::path program_folder()
{
    // The buffer grows until the whole path fits: long paths are allowed.
    std::wstring path(MAX_PATH, L'\0');
    while (true) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            throw std::runtime_error("cannot find the program's own file: " + system_message(::GetLastError()));
        if (length < path.size()) {
            path.resize(length);
            return std::filesystem::path(path).parent_path();
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace platform
