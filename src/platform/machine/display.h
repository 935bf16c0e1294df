// display: glue between the pictures and the video backend.
//
// The picture is the frame buffer in graphics mode and the text screen
// (text_mode.h) while the window console shows text. Drawing marks the frame
// dirty. A dirty frame is presented by delay (at once), by kbhit, getch and
// every mouse driver call (at most every 16 ms) and by closegraph. Events
// are pumped at the same places, so the window stays alive during long
// waits. With the stdio console the display opens at initgraph and closes at
// closegraph; with the window console it opens at the first use and stays
// open until the program ends, and closegraph turns it back to text.
#pragma once

#include "platform/picture/framebuffer.h"

namespace platform {

bool display_open();              // choose and open the video backend; false when it cannot open
void display_close();             // present the last frame, then close the backend
bool display_is_open();
bool display_in_graphics();       // open and showing the frame buffer: initgraph, no closegraph since
void display_show_text(bool text);  // window console: the text screen (true) or the frame buffer
bool display_has_keyboard();      // the backend delivers keys (every one but none)
const char* display_backend_name();  // "sdl", "terminal", "none", or "" when closed
const char* display_title();      // the window's name (set_window_title)
const FrameBuffer& display_picture();  // shown now, without cursor or pointer (screenshots)
void display_mark_dirty();        // the picture or the pointer changed
void display_service(int wait_ms);  // pump events (waiting up to wait_ms), present if dirty and due
void display_present_now();       // pump events, present at once if dirty
void display_frame_time(double program_ms);  // program time the current frame stays shown (delay, before scaling)

}  // namespace platform
