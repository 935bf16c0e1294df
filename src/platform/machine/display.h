// display: the PC's monitor, the one owner of the open video backend.
//
// The picture is the frame buffer in graphics mode and the text screen
// (text_mode.h) while the window console shows text. Drawing marks the frame
// dirty; a move of the pointer as the driver shows it counts too. A dirty
// frame is presented by delay (at once), by kbhit, getch and every mouse
// driver call (at most every 16 ms, but at every call for a frame's time
// after the program read a press or a release, so that its answer shows at
// once) and by closegraph. Events are pumped at the same places, so the
// window stays alive during long waits; after each pump the platform keys are handled here (F11 full screen, F12 a
// screenshot, Pause) and a closed window ends the program with status 0, a
// window destroyed by another program too, a display lost with status 1. A
// program that asked to be told of a close (display_tell_close) is not
// ended by it: the close waits for it to take it, and wakes its wait.
// Every wait of the platform (delay, line reads, kbhit and getch, Pause, the
// kept final screen) is display_wait: the backend sleeps until an event
// comes or the nearest deadline, the wait's own end, a pending present (16
// ms after the last one) or the cursor's next blink; nothing wakes it in
// slices. Only an input that comes during the wait ends it: a caller looks
// for what it waits for (a key queued) after its last pump, then waits.
// With the stdio console the display opens at initgraph and closes at
// closegraph; with the window console it opens at the first use and stays
// open until the program ends (machine.h). A copy goes to the backend's
// clipboard where it has one, else to the simulation seam's once the seam
// drives the program, so that a scripted run copies as a person's would.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/picture/framebuffer.h"
#include "platform/video/backend.h"

namespace platform {

bool display_open();              // choose and open the video backend; false when it cannot open
void display_close();             // present the last frame, end the recording, close the backend
bool display_is_open();
bool display_in_graphics();       // open and showing the frame buffer: initgraph, no closegraph since
void display_show_text(bool text);  // window console: the text screen (true) or the frame buffer
bool display_has_keyboard();      // open, and keys and the mouse come from the backend
bool display_holds_final();       // open on a monitor that keeps a failing end's last screen, and can end it
void display_end_begins();        // the exit sequence runs: a closed window is only noted
bool display_close_asked();       // the window was closed since the exit sequence began
void display_tell_close(bool tell);  // true: a closed window no longer ends the program, it waits to be taken
bool display_close_waiting();     // a close told that display_take_close has not taken
bool display_take_close();        // takes the close told: true once for each
void display_set_title(const char* title);  // before the window opens; cut to 63 bytes
int display_text_rows();          // the open backend's rows of text (text_rows), 0 when none
bool display_clipboard_available();  // the backend's clipboard, else the seam's once it is used
std::string display_clipboard_copy(const std::string& text);  // "" when copied there, else why not
const FrameBuffer& display_picture();  // shown now, without cursor or pointer (screenshots)
void display_mark_dirty();        // the picture changed
std::chrono::steady_clock::time_point display_last_change();  // last present, or now while a change waits
void display_service(int wait_ms);  // pump events (waiting up to wait_ms), present if dirty and due
void display_present_now();       // pump events, present at once if dirty
bool display_wait(std::chrono::steady_clock::time_point until);  // sleeps until an input (true), a window closed or lost at the end (true) or until
bool display_open_with(std::unique_ptr<video::Backend> backend);  // tests: this open backend, not the chosen one
void display_frame_time(double program_ms);  // program time the current frame stays shown (delay, before scaling)

}  // namespace platform
