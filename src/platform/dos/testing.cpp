// testing: the simulation seam over the mouse driver and the keyboard buffer.
// Simulated positions are clamped to the driver's ranges like device input.
// Each input through the seam marks the program as scripted, so that a
// start with no window and no terminal still counts as one with input, and
// so that its copies land on the seam's clipboard where the screen has none.
#include "platform/testing.h"

#include <vector>

#include "platform/events/clipboard.h"
#include "platform/events/input.h"
#include "platform/events/keyboard.h"
#include "platform/events/mouse_driver.h"

void sim_mouse(int16_t x, int16_t y, int16_t buttons) {
    platform::mouse_driver_queue(nullptr, 0);
    platform::mouse_driver_move(x, y);
    platform::mouse_driver_buttons(uint16_t(buttons));
    platform::note_input();
    platform::input_scripted();
}

void sim_mouse_queue(std::initializer_list<SimMouse> states) {
    std::vector<platform::MouseState> queued;
    for (const SimMouse& s : states) queued.push_back({s.x, s.y, uint16_t(s.buttons)});
    platform::mouse_driver_queue(queued.data(), queued.size());
    platform::note_input();
    platform::input_scripted();
}

int sim_mouse_show_level() { return platform::mouse_driver_show_level(); }

long sim_mouse_queries() { return platform::mouse_driver_queries(); }

void sim_key(int code) {
    platform::key_push(code);
    platform::input_scripted();
}

// A program that takes no pastes gets its characters as typed keys, each line
// ended by Enter, as a terminal without bracketed paste gives them.
void sim_paste(const char* text) {
    platform::input_scripted();
    if (platform::pastes_told()) return platform::paste_arrived(text, false);
    for (const char* c = text; *c; ++c) {
        if (*c == '\r' && c[1] == '\n') continue;
        platform::key_push(*c == '\n' || *c == '\r' ? 13 : static_cast<unsigned char>(*c));
    }
}

const char* sim_clipboard() { return platform::seam_clipboard().c_str(); }
