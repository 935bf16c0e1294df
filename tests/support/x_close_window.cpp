// x_close_window: asks a window to close as a window manager's close button
// does: a WM_DELETE_WINDOW message of the WM_PROTOCOLS kind sent to the
// window given (its id, decimal or 0x hexadecimal). The window stays; its
// program decides. Exit 2 without a display, 1 for a bad id.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: x_close_window WINDOW-ID\n");
        return 1;
    }
    char* end = nullptr;
    Window window = std::strtoul(argv[1], &end, 0);
    if (*end != '\0' || window == 0) return 1;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 2;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XCloseDisplay(display);  // flushes the message
    return 0;
}
