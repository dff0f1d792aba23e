#include "windows/helpers/system_message.h"

#include "windows/helpers/wide_text.h"
#include "windows/helpers/windows_api.h"

namespace platform {

std::string system_message(unsigned long error)
{
    wchar_t text[512];
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                          error, 0, text, sizeof text / sizeof text[0], nullptr);
    std::wstring message(text, length);
    // Messages end in a line break and may hold more; the report is one line.
    for (wchar_t& c : message)
        if (c == L'\r' || c == L'\n')
            c = L' ';
    while (!message.empty() && message.back() == L' ')
        message.pop_back();
    if (message.empty())
        return "system error " + std::to_string(error);
    return to_utf8(message);
}

}  // namespace platform
