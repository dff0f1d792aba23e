/*
 * Starts a program as a detached child, waits up to a minute and gives its exit code. Optional
 * files become its standard handles. inheritable opens each given file as an inheritable handle.
 * run_child quotes the program and each argument into a command line and passes the handles
 * through STARTUPINFOW. UniqueHandle closes the process and thread handles on every path,
 * including the throws.
 */
#include "child_process.h"

#include <stdexcept>

#include "test_files.h"
#include "windows/helpers/handles.h"
#include "windows/helpers/windows_api.h"

namespace {

// A file handed to the child as a standard handle.
platform::UniqueHandle inheritable(const std::optional<std::filesystem::path>& path, bool for_writing)
{
    // No path gives a null handle, so that standard handle is absent in the child.
    if (!path)
        return nullptr;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE handle =
        ::CreateFileW(path->c_str(), for_writing ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ, &inherit,
                      for_writing ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot open " + utf8(*path));
    return platform::UniqueHandle(handle);
}

}  // namespace

int run_child(const std::filesystem::path& program, const std::vector<std::string>& arguments,
              const StandardFiles& files, const std::filesystem::path& folder)
{
    std::wstring command_line = L"\"" + program.wstring() + L"\"";
    for (const std::string& argument : arguments)
        command_line += L" \"" + path_from_utf8(argument).wstring() + L"\"";
    const platform::UniqueHandle input = inheritable(files.input, false);
    const platform::UniqueHandle output = inheritable(files.output, true);
    const platform::UniqueHandle error = inheritable(files.error, true);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.get();
    startup.hStdOutput = output.get();
    startup.hStdError = error.get();
    PROCESS_INFORMATION started{};
    // Inheritance must be TRUE or the child cannot use the handles from STARTUPINFOW.
    // DETACHED_PROCESS leaves it without a console. An empty folder passes nullptr, so the child
    // keeps the parent's working directory.
    if (!::CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr,
                          folder.empty() ? nullptr : folder.c_str(), &startup, &started))
        throw std::runtime_error("cannot start " + utf8(program));
    const platform::UniqueHandle process(started.hProcess);
    const platform::UniqueHandle thread(started.hThread);
    // 60000 ms is one minute; a child still running then is killed and reported as not ending.
    if (::WaitForSingleObject(process.get(), 60000) != WAIT_OBJECT_0) {
        ::TerminateProcess(process.get(), 1);
        throw std::runtime_error(utf8(program) + " did not end");
    }
    DWORD code = 0;
    ::GetExitCodeProcess(process.get(), &code);
    return static_cast<int>(code);
}
