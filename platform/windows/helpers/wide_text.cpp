/*
 * Converts between UTF-8 and UTF-16 for the system's wide functions. UTF-8 is decoded strictly
 * through decode_strictly, and UTF-16 is encoded with WideCharToMultiByte.
 */
#include "windows/helpers/wide_text.h"

#include <climits>

#include "failure.h"
#include "windows/helpers/code_page.h"
#include "windows/helpers/windows_api.h"

namespace platform {
namespace {

// The system's conversion calls take int lengths, so larger sizes are refused with Failure before
// any call.
int checked_length(std::size_t size)
{
    if (size > INT_MAX)
        throw Failure("the text is too long to convert");
    return static_cast<int>(size);
}

}  // namespace

std::optional<std::wstring> wide_if_utf8(std::string_view utf8)
{
    return decode_strictly(CP_UTF8, utf8);
}

std::wstring to_wide(std::string_view utf8)
{
    // The length is checked here only so that text too long for an int fails with that message
    // rather than the UTF-8 one.
    checked_length(utf8.size());
    std::optional<std::wstring> wide = wide_if_utf8(utf8);
    if (!wide)
        throw Failure("the text is not valid UTF-8");
    return std::move(*wide);
}

std::string to_utf8(std::wstring_view wide)
{
    // Returning early means the system is never called with a zero length.
    if (wide.empty())
        return {};
    const int length = checked_length(wide.size());
    // With no buffer the call returns the number of bytes needed; the length is given explicitly,
    // so no terminating null is counted or written.
    const int needed = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(needed), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), needed, nullptr, nullptr);
    return utf8;
}

}  // namespace platform
