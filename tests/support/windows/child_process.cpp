/*
 * Starts a Windows child process and lets the test watch it. Each of the child's standard streams
 * is inherited, absent, a file, or, for output alone, a pipe the test reads; the environment and
 * working directory can be changed. The constructor builds the quoted command line and the
 * environment block, starts the child detached from any console, then closes its own copies of the
 * child's handles. running, wait_for and kill store the exit code in status_ the first time they
 * see the child finished, and later calls answer from it. read_some waits through eventually until
 * the pipe holds data or is broken.
 */
#include "child_process.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <stdexcept>
#include <windows.h>

#include "eventually.h"
#include "files.h"

namespace test_support {
namespace {

// Lets unique_ptr own a HANDLE and close it.
struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

std::wstring wide(const std::string& text)
{
    return path_from_utf8(text).wstring();
}

// One argument as the C runtime's command-line parser reads it back:
// quoted, with the backslashes before a quote doubled.
std::wstring quoted(const std::wstring& argument)
{
    std::wstring result = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count as literal unless a quote follows. For a\"b (one backslash) it appends
        // three backslashes and the quote, giving a\\\"b, which the parser reads back as one
        // backslash and the quote.
        result.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        result += c;
    }
    result.append(2 * backslashes, L'\\');
    return result + L"\"";
}

std::wstring command_line(const std::vector<std::string>& argv)
{
    std::wstring line;
    // Each argument is quoted, so an empty one still keeps its place as "".
    for (const std::string& argument : argv)
        line += (line.empty() ? L"" : L" ") + quoted(wide(argument));
    return line;
}

std::wstring upper(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return std::towupper(c); });
    return text;
}

// This process's environment block with the changes made (names compare
// without regard to case), sorted as Windows keeps it; empty for no changes.
std::wstring environment_block(const std::map<std::string, std::optional<std::string>>& changes)
{
    // Empty makes the constructor pass null, so the child inherits this environment unchanged.
    if (changes.empty())
        return {};
    std::map<std::wstring, std::wstring> variables;  // by upper-case name: the entry
    const std::unique_ptr<wchar_t, decltype(&::FreeEnvironmentStringsW)> block(::GetEnvironmentStringsW(),
                                                                               &::FreeEnvironmentStringsW);
    // The block is a run of NUL-terminated entries that ends with an empty one.
    for (const wchar_t* entry = block.get(); *entry != L'\0'; entry += std::wcslen(entry) + 1) {
        const std::wstring text = entry;
        // Keys are upper-case names, so a change to "Path" replaces "PATH", and the map's order
        // gives the sorted order.
        variables[upper(text.substr(0, text.find(L'=', 1)))] = text;  // "=C:=C:\..." keeps its leading '='
    }
    for (const auto& [name, value] : changes) {
        // A value sets the variable; nullopt removes it.
        if (value)
            variables[upper(wide(name))] = wide(name) + L"=" + wide(*value);
        else
            variables.erase(upper(wide(name)));
    }
    std::wstring result;
    for (const auto& [name, entry] : variables)
        result += entry + L'\0';
    // The extra NUL ends the block.
    return result + L'\0';
}

}  // namespace

struct ChildProcess::Process {
    Handle process;
    Handle output;  // the test's end of the pipe of a standard output read by the test
    // The child's standard handles; closed in this process once it has started.
    Handle given[3];
};

namespace {

// The child's handle for a standard stream: inheritable, or null for none.
HANDLE child_handle(const Stream& stream, DWORD standard, Handle& given, Handle& test_end)
{
    // Inheritable, since CreateProcessW is told to pass inheritable handles on to the child.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const bool input = standard == STD_INPUT_HANDLE;
    switch (stream.kind) {
    case Stream::inherited:
        return ::GetStdHandle(standard);
    case Stream::none:
        return nullptr;
    case Stream::file: {
        // Input files must exist and output files are truncated; FILE_SHARE_READ lets the test
        // read a file while the child writes it.
        const HANDLE file =
            ::CreateFileW(stream.path.c_str(), input ? GENERIC_READ : GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                          input ? OPEN_EXISTING : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            throw std::runtime_error("cannot open " + utf8(stream.path));
        // Owned by given, so it is closed here once the child starts, or if a later step throws.
        given.reset(file);
        return file;
    }
    case Stream::pipe: {
        HANDLE read_end = nullptr;
        HANDLE write_end = nullptr;
        if (!::CreatePipe(&read_end, &write_end, &inherit, 0))
            throw std::runtime_error("cannot make a pipe");
        // The read end stays with the test and is made non-inheritable, so the child gets only the
        // write end.
        test_end.reset(read_end);
        given.reset(write_end);
        ::SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
        return write_end;
    }
    }
    return nullptr;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const ChildOptions& options)
    : process_(std::make_unique<Process>()), program_(argv.at(0))
{
    // Only output may be a pipe, because every stream passes the same test-end handle, output, to
    // child_handle.
    if (options.input.kind == Stream::pipe || options.error.kind == Stream::pipe)
        throw std::invalid_argument("only the standard output of " + program_ + " can be read by the test");
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = child_handle(options.input, STD_INPUT_HANDLE, process_->given[0], process_->output);
    startup.hStdOutput = child_handle(options.output, STD_OUTPUT_HANDLE, process_->given[1], process_->output);
    startup.hStdError = child_handle(options.error, STD_ERROR_HANDLE, process_->given[2], process_->output);
    // Not const: CreateProcessW may write into the command-line buffer.
    std::wstring line = command_line(argv);
    std::wstring environment = environment_block(options.environment);
    const std::wstring folder = options.working_directory.wstring();
    // Without a console, as a windowed program: a missing handle stays
    // missing (wine would hand a console child its parent's).
    PROCESS_INFORMATION started{};
    // No application name is given, so the program is taken from the first token of the command
    // line.
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE,
                          DETACHED_PROCESS | CREATE_UNICODE_ENVIRONMENT,
                          environment.empty() ? nullptr : environment.data(),
                          folder.empty() ? nullptr : folder.c_str(), &startup, &started))
        throw std::runtime_error("cannot start " + program_);
    process_->process.reset(started.hProcess);
    ::CloseHandle(started.hThread);
    for (Handle& given : process_->given)
        given.reset();  // the child holds its own; the pipe ends when it does
}

ChildProcess::~ChildProcess()
{
    // Ends a child that is still running, so it does not outlive this object.
    kill();
}

int ChildProcess::pid() const
{
    return static_cast<int>(::GetProcessId(process_->process.get()));
}

bool ChildProcess::running()
{
    if (status_)
        return false;
    // A zero timeout only polls; once the child has ended, its exit code is read once and then
    // kept in status_.
    if (::WaitForSingleObject(process_->process.get(), 0) != WAIT_OBJECT_0)
        return true;
    DWORD code = 0;
    ::GetExitCodeProcess(process_->process.get(), &code);
    status_ = static_cast<int>(code);
    return false;
}

std::optional<int> ChildProcess::wait_for(std::chrono::milliseconds limit)
{
    // Waits at most limit, and returns nullopt if the child is still running then.
    if (!status_)
        ::WaitForSingleObject(process_->process.get(), static_cast<DWORD>(limit.count()));
    running();
    return status_;
}

void ChildProcess::kill()
{
    if (!running())
        return;
    ::TerminateProcess(process_->process.get(), 1);
    ::WaitForSingleObject(process_->process.get(), INFINITE);
    // Records the exit code, which is 1 unless the child ended by itself first.
    running();
}

std::size_t ChildProcess::read_some(char* buffer, std::size_t size)
{
    const HANDLE pipe = process_->output.get();
    // Null unless standard output was a pipe.
    if (pipe == nullptr)
        throw std::logic_error("the output of " + program_ + " is not read by the test");
    const auto readable = [pipe] {
        DWORD available = 0;
        // A failing peek, such as on a broken pipe after the child ends, counts as readable, so
        // ReadFile reports it.
        return !::PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) || available > 0;
    };
    if (!eventually(readable))
        throw std::runtime_error(program_ + " wrote nothing for too long");
    DWORD got = 0;
    // A broken pipe returns 0 bytes, which callers take as the end of the output.
    if (!::ReadFile(pipe, buffer, static_cast<DWORD>(size), &got, nullptr) &&
        ::GetLastError() != ERROR_BROKEN_PIPE)
        throw std::runtime_error("cannot read the output of " + program_);
    return got;
}

}  // namespace test_support
