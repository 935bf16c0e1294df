// text_mode: the console's one text screen while the console is the window
// (console_choice.h): the PC's monitor between initgraph and closegraph and
// before the first game. The monitor opens at the first use (machine.h) and
// stays open until the program ends; the display presents the screen again
// whenever its version changes.
//
// The cursor blinks: shown for kBlinkMs, hidden for as long, and shown at
// once again after every change of the screen.
#pragma once

#include "platform/picture/text_screen.h"
#include "platform/picture/framebuffer.h"

namespace platform {

constexpr int kBlinkMs = 457;  // 32 frames of the PC's 70 Hz text mode

TextScreen& text_screen();               // the one screen
void text_changed();                     // the cursor shows again (the display sees the change itself)
void text_mode_reset();                  // closegraph: light grey on black, cleared, cursor home
const FrameBuffer& text_picture(bool blinking);  // the cursor as the blink has it now, or shown
bool text_blink_due();                   // the blink turned since the last blinking picture
int text_blink_wait_ms();                // until the cursor turns next, at least 1

}  // namespace platform
