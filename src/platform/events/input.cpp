// input: the sinks where the video backends deliver the user's actions.
// Mouse events go to the driver, key codes to the keyboard buffer, the
// platform's keys and the window's events to a small queue of their own.
#include "platform/events/input.h"

#include <deque>

#include "platform/events/keyboard.h"
#include "platform/events/mouse_driver.h"

namespace platform {
namespace {

struct Events {
    std::deque<PlatformKey> platform_keys;
    bool window_closed = false;
    bool window_gone = false;
    bool display_lost = false;
    bool picture_lost = false;
    bool scripted = false;  // once the seam has given input, for the rest of the run
};

Events events;  // made before main: the exit sequence still pumps into it

bool take(bool& flag) {
    bool was = flag;
    flag = false;
    return was;
}

}  // namespace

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

void input_platform_key(PlatformKey key) {
    events.platform_keys.push_back(key);
    note_input();
}

void input_window_closed() { events.window_closed = true; }

void input_window_gone() { events.window_gone = true; }

void input_display_lost() { events.display_lost = true; }

void input_picture_lost() { events.picture_lost = true; }

void input_scripted() { events.scripted = true; }

bool input_is_scripted() { return events.scripted; }

bool input_take_platform_key(PlatformKey& key) {
    if (events.platform_keys.empty()) return false;
    key = events.platform_keys.front();
    events.platform_keys.pop_front();
    return true;
}

bool input_take_window_closed() { return take(events.window_closed); }

bool input_take_window_gone() { return take(events.window_gone); }

bool input_take_display_lost() { return take(events.display_lost); }

bool input_take_picture_lost() { return take(events.picture_lost); }

}  // namespace platform
