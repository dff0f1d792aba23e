#include "platform.h"

#include <stdexcept>

#include "windows/helpers/handles.h"
#include "windows/helpers/system_message.h"
#include "windows/helpers/windows_api.h"

namespace platform {
namespace {

// shcore's PROCESS_DPI_AWARENESS value for system DPI awareness.
constexpr int process_system_dpi_aware = 1;

using SetProcessDpiAwarenessFunction = HRESULT(WINAPI*)(int);

}  // namespace

void make_process_dpi_aware()
{
    // Loaded by name here rather than imported, so that a system without it
    // fails at this step and not when the program is loaded; from the system
    // folder only, so that a shcore.dll planted beside a downloaded program
    // never runs.
    const LoadedLibrary shcore(::LoadLibraryExW(L"shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    if (!shcore)
        throw std::runtime_error("cannot load shcore.dll from the system folder: " +
                                 system_message(::GetLastError()));
    const FARPROC found = ::GetProcAddress(shcore.get(), "SetProcessDpiAwareness");
    if (found == nullptr)
        throw std::runtime_error("shcore.dll has no SetProcessDpiAwareness: " + system_message(::GetLastError()));
    // Fails when the awareness was set already (by a manifest, say): ignored.
    reinterpret_cast<SetProcessDpiAwarenessFunction>(reinterpret_cast<void (*)()>(found))(process_system_dpi_aware);
}

}  // namespace platform
