/* Describes the standard Windows message box with the title given as the
 * first argument, as another program of the same session shows it: its
 * title, the captions of its buttons in order (without the "&" that marks
 * their access keys), and its message text, one item a line, in UTF-8.
 * Waits up to the number of seconds given as the second argument (20 when
 * none) for the box; exits with 1 when none appears. */
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>

/* The message text of a message box is the static control with this id. */
enum { message_text_id = 0xFFFF };

static void put_utf8(const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, NULL, 0, NULL, NULL);
    char *bytes = size > 0 ? malloc((size_t)size) : NULL;
    if (bytes == NULL)
        exit(2);
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, size, NULL, NULL);
    fputs(bytes, stdout);
    free(bytes);
}

static void put_window_text(HWND window, BOOL without_access_marks)
{
    wchar_t text[4096];
    GetWindowTextW(window, text, sizeof text / sizeof text[0]);
    if (without_access_marks) {
        wchar_t *to = text;
        for (const wchar_t *from = text; *from != L'\0'; ++from)
            if (*from != L'&')
                *to++ = *from;
        *to = L'\0';
    }
    put_utf8(text);
}

static BOOL CALLBACK put_button_caption(HWND child, LPARAM unused)
{
    (void)unused;
    wchar_t class_name[32];
    if (GetClassNameW(child, class_name, 32) > 0 && lstrcmpiW(class_name, L"Button") == 0 &&
        IsWindowVisible(child)) {
        fputs(" ", stdout);
        put_window_text(child, TRUE);
    }
    return TRUE;
}

static HWND wait_for_box(const wchar_t *title, int seconds)
{
    for (int waited = 0; waited <= seconds * 10; ++waited) {
        HWND box = FindWindowW(L"#32770", title);
        if (box != NULL && IsWindowVisible(box))
            return box;
        Sleep(100);
    }
    return NULL;
}

int wmain(int argc, wchar_t **argv)
{
    if (argc < 2)
        return 2;
    _setmode(_fileno(stdout), _O_BINARY);
    HWND box = wait_for_box(argv[1], argc > 2 ? _wtoi(argv[2]) : 20);
    if (box == NULL) {
        fputs("no message box\n", stderr);
        return 1;
    }
    fputs("title: ", stdout);
    put_window_text(box, FALSE);
    fputs("\nbuttons:", stdout);
    EnumChildWindows(box, put_button_caption, 0);
    fputs("\nmessage: ", stdout);
    put_window_text(GetDlgItem(box, message_text_id), FALSE);
    fputs("\n", stdout);
    return 0;
}
