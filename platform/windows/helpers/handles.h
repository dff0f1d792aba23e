// Ownership of the system's handles: each is released when its owner goes.
#pragma once

#include <memory>
#include <type_traits>

#include "windows/helpers/windows_api.h"

namespace platform {

struct HandleCloser {
    void operator()(HANDLE handle) const;
};
// A kernel object handle (process, thread, file) closed by CloseHandle.
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

struct LibraryFreer {
    void operator()(HMODULE module) const;
};
// A library loaded with LoadLibraryExW, freed with FreeLibrary.
using LoadedLibrary = std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryFreer>;

}  // namespace platform
