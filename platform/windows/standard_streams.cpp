// A windowed program started from the desktop has no standard handles, and
// the C runtime's descriptors 0 to 2 and its streams then have no file
// behind them: writes to them fail or, worse, reach a file opened later.
// Each missing stream is opened on NUL: descriptor, C stream and the
// process's standard handle (which Tcl's channels use).
#include "platform.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>

#include "windows/helpers/windows_api.h"

namespace platform {
namespace {

struct StandardStream {
    FILE* stream;
    int descriptor;
    DWORD handle_id;
};

bool is_valid(HANDLE handle)
{
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

bool is_present(const StandardStream& s)
{
    const int fd = _fileno(s.stream);
    return is_valid(::GetStdHandle(s.handle_id)) && fd >= 0 &&
           is_valid(reinterpret_cast<HANDLE>(_get_osfhandle(fd)));
}

// The stream, which started without a descriptor, now writes to or reads
// from its standard descriptor.
void attach_stream(const StandardStream& s, const wchar_t* mode)
{
#ifdef _UCRT
    _wfreopen(L"NUL", mode, s.stream);
#else
    // msvcrt (wine's too) refuses freopen on a stream without a descriptor;
    // its FILE is public, and the descriptor is one field of it.
    static_cast<void>(mode);
    s.stream->_file = s.descriptor;
#endif
    std::clearerr(s.stream);
}

void open_on_null_device(const StandardStream& s)
{
    const bool input = s.descriptor == 0;
    const int opened = _wopen(L"NUL", input ? _O_RDONLY : _O_WRONLY);
    if (opened < 0)
        return;
    if (opened != s.descriptor) {
        _dup2(opened, s.descriptor);
        _close(opened);
    }
    attach_stream(s, input ? L"r" : L"w");
    ::SetStdHandle(s.handle_id, reinterpret_cast<HANDLE>(_get_osfhandle(s.descriptor)));
}

}  // namespace

void open_missing_standard_streams()
{
    const StandardStream streams[] = {
        {stdin, 0, STD_INPUT_HANDLE},
        {stdout, 1, STD_OUTPUT_HANDLE},
        {stderr, 2, STD_ERROR_HANDLE},
    };
    for (const StandardStream& s : streams)
        if (!is_present(s))
            open_on_null_device(s);
}

}  // namespace platform
