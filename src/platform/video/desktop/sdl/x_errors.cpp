// x_errors: Xlib reached the way SDL reached it, through the dynamic
// loader, so that no program links it.
#include "platform/video/desktop/sdl/x_errors.h"

#include <dlfcn.h>

namespace platform::video {
namespace {

// Xlib's handler type, its Display and XErrorEvent taken as opaque.
using XErrorHandler = int (*)(void* display, void* error);
using SetErrorHandler = XErrorHandler (*)(XErrorHandler);

// An error of the server's is about a request already gone by: the window
// goes on, or ends as it was going to.
int drop_error(void*, void*) { return 0; }

}  // namespace

void quiet_x_errors() {
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);  // only if SDL loaded it
    if (!xlib) return;
    auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"));
    if (set) set(drop_error);
    dlclose(xlib);  // SDL still holds it
}

}  // namespace platform::video
