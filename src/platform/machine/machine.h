// machine: the PC itself, the one owner of the run, as the old program's
// interface (dos/) reaches it: the monitor opened for graphics or for the
// window console's text, the Pause key's hold, and the one ordered end.
//
// The exit sequence is armed when the machine first opens its monitor and
// runs once, at exit, whatever the status: the failing end's screen is held
// where the monitor keeps it (final_screen.h), then the display presents its
// last frame, the recording ends, and the backend closes, which puts the
// terminal back as it was. The state it reaches (the display, the keyboard
// buffer, the mouse driver, the drawn-text log, line input) is made before
// main, so none of it is destroyed before the sequence has run.
#pragma once

namespace platform {

bool machine_open();        // the monitor open (display.h), the exit sequence armed; false: none opens
bool text_console_ready();  // window console, its monitor open (opened now if need be)
double pause_wait();        // while paused and the monitor is open: sleep until an input; the real ms held

}  // namespace platform
