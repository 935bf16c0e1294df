// x_pointer_shown: prints "shown" when the X server's pointer, where it is
// now, has a pixel that is not transparent, "hidden" when it has none (a
// program hid it over its window). Exit 2 without a display or XFixes.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 2;
    int event_base = 0, error_base = 0;
    if (!XFixesQueryExtension(display, &event_base, &error_base)) return 2;
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (!image) return 2;
    bool seen = false;
    for (long i = 0; i < long{image->width} * image->height; ++i)
        if (image->pixels[i] >> 24) seen = true;
    std::puts(seen ? "shown" : "hidden");
    XFree(image);
    XCloseDisplay(display);
    return 0;
}
