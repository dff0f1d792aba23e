/*
 * Connects as a separate X client to watch top-level windows. Selecting SubstructureNotify on the
 * root window yields a MapNotify for each child of the root, which drain_events() collects in
 * order of mapping. Queries sync with the server first, so every map it has processed is seen.
 * request_close() sends a close request the way a window manager does.
 */
#include <X11/Xlib.h>

#include "x_watch.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <stdexcept>

XWatch::XWatch(const std::string& display_name) : display_(XOpenDisplay(display_name.c_str()))
{
    if (display_ == nullptr)
        throw std::runtime_error("cannot open display " + display_name);
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    // Syncing makes the selection take effect before the constructor returns, so no later map is
    // missed.
    XSync(display_, False);
}

XWatch::~XWatch()
{
    XCloseDisplay(display_);
}

void XWatch::drain_events()
{
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(display_))
            mapped_.push_back(event.xmap.window);
    }
}

const std::vector<Window>& XWatch::mapped_windows()
{
    XSync(display_, False);
    drain_events();
    return mapped_;
}

std::optional<Window> XWatch::wait_for_mapped_window(std::chrono::milliseconds limit)
{
    if (!test_support::eventually([this] { return !mapped_windows().empty(); }, limit))
        return std::nullopt;
    return mapped_.front();
}

std::string XWatch::title_of(Window window)
{
    char* name = nullptr;
    if (XFetchName(display_, window, &name) == 0 || name == nullptr)
        return {};
    std::string title = name;
    XFree(name);
    return title;
}

void XWatch::request_close(Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With no event mask, the event is delivered to the client that created the window.
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
}
