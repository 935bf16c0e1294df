// input: where the video backends deliver what the user does.
//
// Positions are in screen pixels (640 x 480), already mapped back from the
// window's scale. Keys are DOS codes exactly as getch delivers them. The
// platform's own keys and the window's events are kept here for the machine
// (machine/display.h), which takes them after each pump: a backend never
// acts on them itself.
#pragma once

#include <cstdint>

namespace platform {

enum class PlatformKey { full_screen, screenshot, pause };  // F11, F12, Pause (or Ctrl+P)

void input_mouse_position(int x, int y);     // the pointer moved (clamped by the driver to its ranges)
void input_mouse_buttons(uint16_t buttons);  // bit 0 left, bit 1 right, bit 2 middle
void input_key(int code);                    // a plain key code (13 Enter, 8 Backspace, printable...)
void input_extended_key(int scan);           // an extended key: 0 and then scan
void input_platform_key(PlatformKey key);    // F11, F12 or Pause, not for the program
void input_window_closed();                  // the user closed the window
void input_window_gone();                    // the window was destroyed by another program: nothing more comes
void input_display_lost();                   // the connection to the display is gone: nothing more comes
void input_picture_lost();                   // the device lost what it showed: present it all again
void input_scripted();                       // the simulation seam drives the program from now on
bool input_is_scripted();                    // input comes from the seam, whatever the monitor

// What came since the machine last looked, taken once each.
bool input_take_platform_key(PlatformKey& key);  // the oldest platform key, if any
bool input_take_window_closed();
bool input_take_window_gone();
bool input_take_display_lost();
bool input_take_picture_lost();

}  // namespace platform
