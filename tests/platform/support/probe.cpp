// A small program that the tests run as a child to see the platform layer
// from inside a process of its own:
//   probe folder           prints the program folder
//   probe library          prints the bundled script library, or "none"
//   probe streams REPORT   opens the missing standard streams, uses all
//                          three and writes what it found into REPORT
//   probe dpi              makes itself DPI aware; prints "ok", or the failure
//   probe                  (as the update checker) waits until the test
//                          writes go.txt into its working directory, then
//                          writes that directory into started.txt there
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "eventually.h"
#include "files.h"
#include "platform.h"
#include "standard_stream.h"

namespace fs = std::filesystem;

namespace {

using test_support::utf8;

void print(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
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
    const std::string report = describe_standard_stream(0) + describe_standard_stream(1) +
                               describe_standard_stream(2) + (read_ended ? "read ok\n" : "read failed\n") +
                               (wrote ? "writes ok\n" : "writes failed\n");
    FILE* out = std::fopen(report_path, "wb");
    if (out == nullptr)
        return 2;
    std::fputs(report.c_str(), out);
    return std::fclose(out) == 0 ? 0 : 2;
}

int act_as_update_checker()
{
    // A launcher that waited for the checker would still be waiting when the
    // test writes go.txt; it is told so.
    const bool released = test_support::appears("go.txt");
    std::ofstream(fs::path("started.part"), std::ios::binary)
        << (released ? utf8(fs::current_path()) : std::string("the launcher waited for the checker"));
    // Renamed when complete, so that a test never reads half of it.
    std::error_code failed;
    fs::rename("started.part", "started.txt", failed);
    return failed ? 2 : 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "folder") {
        print(utf8(platform::program_folder()));
        return 0;
    }
    if (command == "library") {
        const auto library = platform::bundled_script_library();
        print(library ? utf8(*library) : "none");
        return 0;
    }
    if (command == "dpi") {
        try {
            platform::make_process_dpi_aware();
            print("ok");
            return 0;
        } catch (const std::exception& failure) {
            print(failure.what());
            return 1;
        }
    }
    if (command == "streams" && argc > 2)
        return probe_streams(argv[2]);
    if (argc == 1)
        return act_as_update_checker();
    return 3;
}
