// input: the sinks where the video backends deliver the user's actions.
// Mouse events go to the driver, key codes to the console's queue.
#include "platform/events/input.h"

#include <cstdlib>

#include "platform/console.h"
#include "platform/events/mouse_driver.h"

namespace platform {

void input_mouse_position(int x, int y) {
    mouse_driver_move(x, y);
    note_input();
}

void input_mouse_buttons(uint16_t buttons) {
    mouse_driver_device_buttons(buttons);
    note_input();
}

void input_key(int code) {
    key_push(code);
}

void input_extended_key(int scan) {
    key_push(0);
    key_push(scan);
}

namespace {

struct WindowClose {
    bool deferred = false;
    bool seen = false;
};

WindowClose& window_close() {
    static WindowClose close;
    return close;
}

}  // namespace

// std::exit, not _exit: the atexit handlers put the terminal back as it was.
void input_window_closed() {
    if (!window_close().deferred) std::exit(0);
    window_close().seen = true;
}

void input_defer_window_close(bool defer) {
    window_close() = WindowClose{defer, false};
}

bool input_window_close_seen() {
    return window_close().seen;
}

}  // namespace platform
