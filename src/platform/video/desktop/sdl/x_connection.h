// x_connection: the window's connection to the X server, waited on
// directly. SDL's own wait pumps its whole event machinery before it sleeps
// and again when its time is up (a score of reads of the connection each
// time): at the hundred waits a second of a toolkit loop that polls with
// delay(10), most of a percent of a core spent finding nothing. Waited on
// here first, a wait that nothing ends costs one poll of the socket.
// It also tells the window destroyed by another client (xdotool windowclose,
// a session ending), which SDL gives only as one of X's own events.
// Limitations: X11 only; under another video driver (Wayland) open answers
// false and the window keeps SDL's own wait.
#pragma once

#include <SDL.h>

#include "platform/video/desktop/sdl/library.h"

namespace platform::video {

class XConnection {
public:
    bool open(SDL_Window* window);  // false: no X connection to wait on; Xlib told not to exit on its loss
    void close() { display_ = nullptr; }
    bool is_open() const { return display_ != nullptr; }
    // SDL talked to the server (a pump, a present): Xlib may hold events
    // read meanwhile, or requests not sent yet.
    void touched() { touched_ = true; }
    // True when something may have come within ms: events Xlib has read
    // already, or the socket readable; false when the time ran out.
    bool wait(int ms);
    // X's own event (SDL_SYSWMEVENT) saying that the window is destroyed.
    bool destroyed(const SDL_Event& event) const;

private:
    using Flush = int (*)(void*);
    using EventsQueued = int (*)(void*, int);
    using QueueLength = int (*)(void*);
    using ConnectionNumber = int (*)(void*);

    void* display_ = nullptr;
    unsigned long window_ = 0;  // X's id of the window
    int socket_ = -1;
    bool touched_ = true;
    Flush flush_ = nullptr;
    EventsQueued events_queued_ = nullptr;
    QueueLength queue_length_ = nullptr;
};

}  // namespace platform::video
