// x_errors: Xlib reached the way SDL reached it, through the dynamic
// loader, so that no program links it.
#include "platform/video/desktop/sdl/x_errors.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "langue/traduction.h"

namespace platform::video {
namespace {

// Xlib's handler types, its Display and XErrorEvent taken as opaque.
using XErrorHandler = int (*)(void* display, void* error);
using XIOErrorHandler = int (*)(void* display);
using XIOErrorExitHandler = void (*)(void* display, void* data);
using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
using SetIOErrorHandler = XIOErrorHandler (*)(XIOErrorHandler);
using SetIOErrorExitHandler = void (*)(void* display, XIOErrorExitHandler, void* data);
using DisplayString = char* (*)(void* display);

bool lost = false;

// A function of Xlib, only if SDL loaded it; nullptr otherwise.
void* xlib_function(const char* name) {
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib) return nullptr;
    void* function = dlsym(xlib, name);
    dlclose(xlib);  // SDL still holds it
    return function;
}

// An error of the server's is about a request already gone by: the window
// goes on, or ends as it was going to.
int drop_error(void*, void*) { return 0; }

// What the system said of the socket, where it said something: a server
// that closed the connection leaves errno as the last read left it.
const char* why_lost(int error) {
    bool said = error != 0 && error != EAGAIN && error != EWOULDBLOCK && error != EINTR &&
                error != EPIPE;
    return said ? std::strerror(error) : _("serveur arrete ou connexion coupee");
}

// The server's name, and why.
void say_lost(void* display, int error) {
    auto name = reinterpret_cast<DisplayString>(xlib_function("XDisplayString"));
    const char* server = name ? name(display) : nullptr;
    std::fprintf(stderr, _("Connexion a l'affichage perdue : DISPLAY=%s (%s)\n"),
                 server && *server ? server : "?", why_lost(error));
}

// Called by Xlib with the connection already unusable; the first loss is said.
int note_lost(void* display) {
    int error = errno;
    if (!std::exchange(lost, true)) say_lost(display, error);
    return 0;
}

// Xlib's last step after a loss, instead of its exit(): back to the call.
void return_to_call(void*, void*) {}

}  // namespace

void quiet_x_errors() {
    auto set = reinterpret_cast<SetErrorHandler>(xlib_function("XSetErrorHandler"));
    if (set) set(drop_error);
    auto set_io = reinterpret_cast<SetIOErrorHandler>(xlib_function("XSetIOErrorHandler"));
    if (set_io) set_io(note_lost);
}

void keep_going_on_x_loss(void* display) {
    auto set = reinterpret_cast<SetIOErrorExitHandler>(xlib_function("XSetIOErrorExitHandler"));
    if (set) set(display, return_to_call, nullptr);
}

bool x_connection_lost() { return lost; }

}  // namespace platform::video
