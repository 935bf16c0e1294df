// input: where the video backends deliver what the user does.
//
// Positions are in screen pixels (640 x 480), already mapped back from the
// window's scale. Keys are DOS codes exactly as getch delivers them.
#pragma once

#include <cstdint>

namespace platform {

void input_mouse_position(int x, int y);  // the pointer moved (clamped by the driver to its ranges)
void input_mouse_buttons(uint16_t buttons);  // bit 0 left, bit 1 right, bit 2 middle
void input_key(int code);           // a plain key code (13 Enter, 8 Backspace, printable...)
void input_extended_key(int scan);  // an extended key: 0 and then scan
void input_window_closed();  // the user closed the window: end with status 0 (unless deferred)

// While the program is already ending (final_screen.h) a closed window must
// not call exit again: it is only noted.
void input_defer_window_close(bool defer);
bool input_window_close_seen();  // closed while deferred

}  // namespace platform
