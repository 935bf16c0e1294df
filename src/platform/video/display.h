// display: glue between the frame buffer and the video backend.
//
// Drawing marks the frame dirty. A dirty frame is presented by delay (at
// once), by kbhit, getch and every mouse driver call (at most every 16 ms) and
// by closegraph before it closes. Events are pumped at the same places, so
// the window stays alive during long waits.
#pragma once

namespace platform {

bool display_open();              // choose and open the video backend; false when it cannot open
void display_close();             // present the last frame, then close the backend
bool display_is_open();
const char* display_backend_name();  // "sdl", "terminal", "none", or "" when closed
void display_mark_dirty();        // the picture or the pointer changed
void display_service(int wait_ms);  // pump events (waiting up to wait_ms), present if dirty and due
void display_present_now();       // pump events, present at once if dirty
void display_frame_time(double program_ms);  // program time the current frame stays shown (delay, before scaling)

}  // namespace platform
