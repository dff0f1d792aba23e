#include "standard_stream.h"

#include <cstdio>
#include <io.h>

#include "windows/helpers/windows_api.h"

std::string describe_standard_stream(int which)
{
    const char* const names[] = {"stdin", "stdout", "stderr"};
    FILE* const streams[] = {stdin, stdout, stderr};
    const DWORD handle_ids[] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
    const std::string name = names[which];
    // The process's standard handle, which Tcl's channels use.
    const HANDLE handle = ::GetStdHandle(handle_ids[which]);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return name + " missing\n";
    // A child of the tests has no console: a character device is NUL.
    const DWORD type = ::GetFileType(handle);
    const char* kind = type == FILE_TYPE_CHAR ? "char" : type == FILE_TYPE_DISK ? "disk" : "other";
    const int fd = _fileno(streams[which]);
    const bool same = fd >= 0 && reinterpret_cast<HANDLE>(_get_osfhandle(fd)) == handle;
    return name + " " + kind + (same ? " same" : " differs") + "\n";
}
