// A small program that the tests run as a child to see the platform layer
// from inside a process of its own:
//   probe folder           prints the program folder
//   probe library          prints the bundled script library, or "none"
//   probe streams REPORT   opens the missing standard streams, uses all
//                          three and writes what it found into REPORT
//   probe dpi              makes itself DPI aware; prints "ok", or the failure
//   probe                  (as the update checker) writes its working
//                          directory into started.txt there
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <io.h>
#include <string>

#include "platform.h"
#include "windows/helpers/wide_text.h"
#include "windows/helpers/windows_api.h"

namespace {

void print(const std::filesystem::path& path)
{
    const std::string utf8 = platform::to_utf8(path.wstring());
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

// "name kind ok": the kind of device behind the standard handle, and whether
// the C runtime's stream agrees with it.
std::string describe(const char* name, FILE* stream, DWORD handle_id)
{
    const HANDLE handle = ::GetStdHandle(handle_id);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return std::string(name) + " missing\n";
    const DWORD type = ::GetFileType(handle);
    const char* kind = type == FILE_TYPE_CHAR ? "char" : type == FILE_TYPE_DISK ? "disk" : "other";
    const int fd = _fileno(stream);
    const bool agrees = fd >= 0 && reinterpret_cast<HANDLE>(_get_osfhandle(fd)) == handle;
    return std::string(name) + " " + kind + (agrees ? " same" : " differs") + "\n";
}

int probe_streams(const char* report_path)
{
    platform::open_missing_standard_streams();
    std::cout << "to cout\n" << std::flush;
    std::printf("to printf\n");
    std::cerr << "to cerr\n" << std::flush;
    std::fputs("to stderr\n", stderr);
    const bool read_ended = std::getchar() == EOF && !std::ferror(stdin);
    const bool wrote = std::fflush(stdout) == 0 && std::fflush(stderr) == 0 && !std::ferror(stdout) &&
                       !std::ferror(stderr) && std::cout.good() && std::cerr.good();
    const std::string report = describe("stdin", stdin, STD_INPUT_HANDLE) +
                               describe("stdout", stdout, STD_OUTPUT_HANDLE) +
                               describe("stderr", stderr, STD_ERROR_HANDLE) + (read_ended ? "read ok\n" : "read failed\n") +
                               (wrote ? "writes ok\n" : "writes failed\n");
    FILE* out = std::fopen(report_path, "wb");
    if (out == nullptr)
        return 2;
    std::fputs(report.c_str(), out);
    return std::fclose(out) == 0 ? 0 : 2;
}

int act_as_update_checker()
{
    const std::filesystem::path here = std::filesystem::current_path();
    const std::string utf8 = platform::to_utf8(here.wstring());
    FILE* out = _wfopen(L"started.part", L"wb");
    if (out == nullptr)
        return 2;
    std::fwrite(utf8.data(), 1, utf8.size(), out);
    if (std::fclose(out) != 0)
        return 2;
    // Renamed when complete, so that a test never reads half of it.
    return ::MoveFileW(L"started.part", L"started.txt") ? 0 : 2;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "folder") {
        print(platform::program_folder());
        return 0;
    }
    if (command == "library") {
        const auto library = platform::bundled_script_library();
        if (library)
            print(*library);
        else
            std::fputs("none", stdout);
        return 0;
    }
    if (command == "dpi") {
        try {
            platform::make_process_dpi_aware();
            std::fputs("ok", stdout);
            return 0;
        } catch (const std::exception& failure) {
            std::fputs(failure.what(), stdout);
            return 1;
        }
    }
    if (command == "streams" && argc > 2)
        return probe_streams(argv[2]);
    if (argc == 1)
        return act_as_update_checker();
    return 3;
}
