/*
 * Releases system handles and loaded libraries for the owners declared in handles.h.
 */
#include "windows/helpers/handles.h"

namespace platform {

void HandleCloser::operator()(HANDLE handle) const
{
    ::CloseHandle(handle);
}

void LibraryFreer::operator()(HMODULE module) const
{
    ::FreeLibrary(module);
}

}  // namespace platform
