// input: the sinks where the video backends deliver the user's actions.
// Mouse events go to the driver, key codes to the console's queue.
#include "platform/video/input.h"

#include <cstdlib>

#include "platform/console.h"
#include "platform/mouse/mouse_driver.h"

namespace platform {

void input_mouse_position(int x, int y) {
    mouse_driver_move(x, y);
    note_input();
}

void input_mouse_buttons(uint16_t buttons) {
    mouse_driver_device_buttons(buttons);
    note_input();
}

void input_key(int code) { key_push(code); }

void input_extended_key(int scan) {
    key_push(0);
    key_push(scan);
}

// std::exit, not _exit: the atexit handlers put the terminal back as it was.
void input_window_closed() { std::exit(0); }

}  // namespace platform
