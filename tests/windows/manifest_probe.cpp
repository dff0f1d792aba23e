// Prints the file the loader took comctl32.dll from. Built with the
// programs' resources, whose manifest asks for Common Controls 6: that comes
// from the side-by-side store, not from the system folder.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <type_traits>

namespace {

struct FreeModule {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
using Module = std::unique_ptr<std::remove_pointer_t<HMODULE>, FreeModule>;

}  // namespace

int main()
{
    // By name on purpose: the manifest's redirection of that name is what
    // is looked at. A test program, never shipped.
    Module comctl32{LoadLibraryW(L"comctl32.dll")};
    if (!comctl32) {
        std::puts("comctl32.dll did not load");
        return 1;
    }
    wchar_t path[MAX_PATH];
    if (GetModuleFileNameW(comctl32.get(), path, MAX_PATH) == 0) {
        std::puts("no file name for comctl32.dll");
        return 1;
    }
    std::printf("%ls\n", path);
    return 0;
}
