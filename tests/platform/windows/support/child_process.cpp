/*
 * Starts a test program as a child process with the standard handles the test picks, waits at most
 * a minute for it and returns its exit code. It also has small file helpers for those tests.
 * InheritableFile opens a handle that the child can inherit, so it can be passed in
 * StandardHandles. appears_within and removed_within poll the disk every 100 ms until a deadline.
 */
#include "child_process.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "windows/helpers/wide_text.h"

unsigned long run_child(const std::filesystem::path& program, const std::wstring& arguments,
                        const StandardHandles& handles, const std::filesystem::path& folder)
{
    // The program path is quoted so that a folder with spaces stays one word; the arguments are
    // appended as they are, so the child sees the program as its first argument.
    std::wstring command_line = L"\"" + program.wstring() + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // With STARTF_USESTDHANDLES the three handles are used exactly as given, so a null one stays
    // missing in the child.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = handles.input;
    startup.hStdOutput = handles.output;
    startup.hStdError = handles.error;
    PROCESS_INFORMATION started{};
    // Inheritance is TRUE so that InheritableFile handles reach the child; DETACHED_PROCESS gives
    // it no console; an empty folder leaves it in this process's working directory.
    if (!::CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr,
                          folder.empty() ? nullptr : folder.c_str(), &startup, &started))
        throw std::runtime_error("cannot start " + platform::to_utf8(program.wstring()));
    // Owned from here, so that both handles are closed on every path, including the timeout throw
    // below.
    const platform::UniqueHandle process(started.hProcess);
    const platform::UniqueHandle thread(started.hThread);
    // 60000 ms is one minute; a child still running then is ended with exit code 1 before the
    // throw, so it does not outlive the test.
    if (::WaitForSingleObject(process.get(), 60000) != WAIT_OBJECT_0) {
        ::TerminateProcess(process.get(), 1);
        throw std::runtime_error(platform::to_utf8(program.wstring()) + " did not end");
    }
    DWORD code = 0;
    ::GetExitCodeProcess(process.get(), &code);
    return code;
}

InheritableFile::InheritableFile(const std::filesystem::path& path, Use use)
{
    // bInheritHandle is TRUE so that run_child, which passes inheritance on, hands this handle to
    // the child.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE handle =
        ::CreateFileW(path.c_str(), use == write ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ, &inherit,
                      use == write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw std::runtime_error("cannot create " + platform::to_utf8(path.wstring()));
    handle_.reset(handle);
}

std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool appears_within(const std::filesystem::path& path, int seconds)
{
    for (int waited = 0; waited < seconds * 10; ++waited) {
        if (std::filesystem::exists(path))
            return true;
        ::Sleep(100);
    }
    return std::filesystem::exists(path);
}

bool removed_within(const std::filesystem::path& path, int seconds)
{
    for (int tried = 0; tried < seconds * 10; ++tried) {
        std::error_code in_use;
        // Errors such as a file still in use are ignored here; only whether the path still exists
        // decides.
        std::filesystem::remove_all(path, in_use);
        if (!std::filesystem::exists(path))
            return true;
        ::Sleep(100);
    }
    // No last try after the final sleep, unlike appears_within.
    return false;
}
