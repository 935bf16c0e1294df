// x_connection: Xlib reached the way SDL reached it, through the dynamic
// loader, so that no program links it.
#include "platform/video/desktop/sdl/x_connection.h"

#include <SDL_syswm.h>
#include <dlfcn.h>
#include <poll.h>

#include <utility>

#include "platform/video/desktop/sdl/x_errors.h"

namespace platform::video {
namespace {

constexpr int kQueuedAlready = 0;  // XEventsQueued's mode that reads nothing from the socket

// A function of a library already loaded, or nullptr.
void* loaded_function(const char* library, const char* name) {
    void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    if (!handle) return nullptr;
    void* function = dlsym(handle, name);
    dlclose(handle);  // the window, or SDL for Xlib, still holds it
    return function;
}

void* xlib_function(const char* name) { return loaded_function("libX11.so.6", name); }

// Kept out of the table of SDL's functions: its header brings Xlib's macros
// (None, Bool, Status) into whatever includes it.
using GetWindowWMInfo = SDL_bool (*)(SDL_Window*, SDL_SysWMinfo*);

}  // namespace

bool XConnection::open(SDL_Window* window) {
    display_ = nullptr;
    auto window_info = reinterpret_cast<GetWindowWMInfo>(
        loaded_function(kSdlLibraryName, "SDL_GetWindowWMInfo"));
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window_info || !window_info(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    auto connection = reinterpret_cast<ConnectionNumber>(xlib_function("XConnectionNumber"));
    flush_ = reinterpret_cast<Flush>(xlib_function("XFlush"));
    events_queued_ = reinterpret_cast<EventsQueued>(xlib_function("XEventsQueued"));
    queue_length_ = reinterpret_cast<QueueLength>(xlib_function("XQLength"));
    if (!connection || !flush_ || !events_queued_ || !queue_length_) return false;
    socket_ = connection(info.info.x11.display);
    if (socket_ < 0) return false;
    display_ = info.info.x11.display;
    window_ = info.info.x11.window;
    touched_ = true;
    keep_going_on_x_loss(display_);
    return true;
}

bool XConnection::destroyed(const SDL_Event& event) const {
    if (!display_ || event.type != SDL_SYSWMEVENT || !event.syswm.msg) return false;
    const SDL_SysWMmsg& message = *event.syswm.msg;
    if (message.subsystem != SDL_SYSWM_X11) return false;
    const XEvent& x = message.msg.x11.event;
    return x.type == DestroyNotify && x.xdestroywindow.window == window_;
}

// Xlib's flush and its count of events both read the socket (two reads,
// most of what SDL's pump costs): done once after SDL last talked to the
// server, then only its queue's length is looked at, which reads nothing.
bool XConnection::wait(int ms) {
    if (std::exchange(touched_, false)) {
        flush_(display_);  // what was drawn reaches the server before the sleep
        if (events_queued_(display_, kQueuedAlready) > 0) return true;
    } else if (queue_length_(display_) > 0) {
        return true;
    }
    pollfd connection{socket_, POLLIN, 0};
    return poll(&connection, 1, ms) != 0;  // an error too: let SDL's pump find out
}

}  // namespace platform::video
