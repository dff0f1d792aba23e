/* A stranger's library put beside a program under the name of a system
   library (shcore.dll): it refuses to load, so that a program that loads it
   fails where it would otherwise have run a stranger's code. */
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    (void)instance;
    (void)reserved;
    return reason != DLL_PROCESS_ATTACH;
}

__declspec(dllexport) HRESULT WINAPI SetProcessDpiAwareness(int awareness)
{
    (void)awareness;
    return S_OK;
}
