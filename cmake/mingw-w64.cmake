# Cross build for 64-bit Windows with Debian's mingw-w64 compilers.
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DTOVRIN_WINDOWS_PREFIX=<prefix> ...
# The prefix (static Tcl, Tk and libcurl) is made by scripts/windows/build-prefix.sh.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(tovrin_mingw_host x86_64-w64-mingw32)
# The POSIX thread model: GoogleTest needs std::mutex, which the win32
# model lacks. Linked statically like everything else.
set(CMAKE_C_COMPILER ${tovrin_mingw_host}-gcc-posix)
set(CMAKE_CXX_COMPILER ${tovrin_mingw_host}-g++-posix)
set(CMAKE_RC_COMPILER ${tovrin_mingw_host}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${tovrin_mingw_host})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Every program is one file that imports only system DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# Test programs run under wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/windows/wine-run.sh)
