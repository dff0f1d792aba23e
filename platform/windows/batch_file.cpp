// The batch file runs in a new console window through the command
// interpreter's start. cmd expands %NAME% anywhere on its command line, even
// between double quotes, so no part of the user's folder may appear there:
// cmd runs in that folder instead and is given the bare file name.
//
// start runs a batch file in a new "cmd /k", so that its window stays open
// once it has run; that is said here outright rather than left to start,
// whose own way (wine's at least) turns the file into a full path and
// expands the %NAME% in it.
#include "platform.h"

#include <stdexcept>
#include <string>

#include "windows/helpers/handles.h"
#include "windows/helpers/wide_text.h"
#include "windows/helpers/windows_api.h"

namespace platform {
namespace {

std::wstring command_interpreter()
{
    wchar_t path[MAX_PATH];
    const DWORD length = ::GetEnvironmentVariableW(L"ComSpec", path, MAX_PATH);
    if (length > 0 && length < MAX_PATH)
        return std::wstring(path, length);
    const UINT folder_length = ::GetSystemDirectoryW(path, MAX_PATH);
    if (folder_length == 0 || folder_length >= MAX_PATH)
        return L"cmd.exe";
    return std::wstring(path, folder_length) + L"\\cmd.exe";
}

// The folder part of a path, separator included, made absolute against the
// current directory; empty for a bare file name.
std::wstring full_folder(std::wstring_view folder)
{
    if (folder.empty())
        return {};
    const std::wstring relative(folder);
    const DWORD needed = ::GetFullPathNameW(relative.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return relative;
    std::wstring full(needed, L'\0');
    const DWORD length = ::GetFullPathNameW(relative.c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed)
        return relative;
    full.resize(length);
    return full;
}

void run_and_wait(const std::wstring& program, std::wstring command_line, const std::wstring& folder)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                          nullptr, folder.empty() ? nullptr : folder.c_str(), &startup, &started))
        return;
    const UniqueHandle process(started.hProcess);
    const UniqueHandle thread(started.hThread);
    ::WaitForSingleObject(process.get(), INFINITE);
}

}  // namespace

void start_batch_file(std::string_view path)
{
    std::wstring wide_path;
    try {
        wide_path = to_wide(path);
    } catch (const std::runtime_error&) {
        return;
    }
    const std::size_t separator = wide_path.find_last_of(L"\\/");
    const std::size_t name_start = separator == std::wstring::npos ? 0 : separator + 1;
    const std::wstring name = wide_path.substr(name_start);
    if (name.empty() || name.find_first_of(L"%\"") != std::wstring::npos)
        return;
    const std::wstring folder = full_folder(std::wstring_view(wide_path).substr(0, name_start));
    // start's first quoted argument is the new window's title.
    run_and_wait(command_interpreter(), L"cmd.exe /c start \"Tovrin build\" cmd.exe /k \"" + name + L"\"", folder);
}

}  // namespace platform
