// The default browser is whatever the shell opens web addresses with.
#include "platform.h"

#include "windows/helpers/wide_text.h"
#include "windows/helpers/windows_api.h"

#include <shellapi.h>

namespace platform {

void open_in_browser(std::string_view address)
{
    // Whether a browser could be started is not reported.
    ::ShellExecuteW(nullptr, L"open", to_wide(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace platform
