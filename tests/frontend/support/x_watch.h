// Watches the top-level windows of an X display as a window manager would:
// which get mapped, and sends them the window manager's close request.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "eventually.h"

struct _XDisplay;

// An X window id (Xlib's Window), kept free of Xlib's macros here.
using Window = unsigned long;

class XWatch {
public:
    explicit XWatch(const std::string& display_name);
    XWatch(const XWatch&) = delete;
    XWatch& operator=(const XWatch&) = delete;
    ~XWatch();

    // The first top-level window mapped since the watch began, waiting up to `limit`.
    std::optional<Window> wait_for_mapped_window(std::chrono::milliseconds limit = test_support::patience);
    // Every top-level window mapped so far.
    const std::vector<Window>& mapped_windows();
    std::string title_of(Window window);
    // Sends WM_DELETE_WINDOW, as a window manager does when the user closes a window.
    void request_close(Window window);

private:
    void drain_events();
    _XDisplay* display_;
    std::vector<Window> mapped_;
};
