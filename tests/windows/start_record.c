/* A stand-in for a program that the system under test starts. It prints
 * nothing and writes, beside its own executable, a file named after itself
 * with ".log" appended: its working directory on the first line, then its
 * command line exactly as Windows handed it over, then each argument as
 * CommandLineToArgvW splits it, one a line, all in UTF-8. The file is written
 * under another name and renamed, so that a reader never sees half of it. */
#include <windows.h>
#include <shellapi.h>
#include <stdio.h>
#include <wchar.h>

static void write_utf8_line(FILE *out, const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, NULL, 0, NULL, NULL);
    char *bytes = size > 0 ? HeapAlloc(GetProcessHeap(), 0, (SIZE_T)size) : NULL;
    if (bytes == NULL)
        ExitProcess(2);
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, size, NULL, NULL);
    fputs(bytes, out);
    fputc('\n', out);
    HeapFree(GetProcessHeap(), 0, bytes);
}

int main(void)
{
    static wchar_t log_path[MAX_PATH + 8], part_path[MAX_PATH + 16], directory[MAX_PATH];
    const DWORD length = GetModuleFileNameW(NULL, log_path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH || GetCurrentDirectoryW(MAX_PATH, directory) == 0)
        return 2;
    wcscat(log_path, L".log");
    wcscpy(part_path, log_path);
    wcscat(part_path, L".part");

    FILE *out = _wfopen(part_path, L"wb");
    if (out == NULL)
        return 2;
    write_utf8_line(out, directory);
    const wchar_t *command_line = GetCommandLineW();
    write_utf8_line(out, command_line);
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(command_line, &count);
    for (int i = 1; arguments != NULL && i < count; ++i)
        write_utf8_line(out, arguments[i]);
    LocalFree(arguments);
    if (fclose(out) != 0 || !MoveFileExW(part_path, log_path, MOVEFILE_REPLACE_EXISTING))
        return 2;
    return 0;
}
