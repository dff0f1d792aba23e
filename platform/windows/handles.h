// Ownership of the system's handles: each is released when its owner goes.
#pragma once

#include <memory>

#include "windows/windows_api.h"

namespace platform {

struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
// A kernel object handle (process, thread, file) closed by CloseHandle.
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

struct LibraryFreer {
    void operator()(HMODULE module) const { ::FreeLibrary(module); }
};
// A library loaded with LoadLibraryExW, freed with FreeLibrary.
using LoadedLibrary = std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryFreer>;

}  // namespace platform
