#include "windows/helpers/wide_text.h"

#include <climits>
#include <stdexcept>

#include "windows/helpers/windows_api.h"

namespace platform {
namespace {

int checked_length(std::size_t size)
{
    if (size > INT_MAX)
        throw std::runtime_error("the text is too long to convert");
    return static_cast<int>(size);
}

}  // namespace

std::wstring to_wide(std::string_view utf8)
{
    if (utf8.empty())
        return {};
    const int length = checked_length(utf8.size());
    const int needed = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
    if (needed == 0)
        throw std::runtime_error("the text is not valid UTF-8");
    std::wstring wide(static_cast<std::size_t>(needed), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, wide.data(), needed);
    return wide;
}

std::string to_utf8(std::wstring_view wide)
{
    if (wide.empty())
        return {};
    const int length = checked_length(wide.size());
    const int needed = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(needed), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), needed, nullptr, nullptr);
    return utf8;
}

}  // namespace platform
