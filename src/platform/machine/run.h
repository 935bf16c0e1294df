// run: the program's run as the machine owns it, and its one ordered end.
//
// The exit sequence is armed when the display first opens and runs once, at
// exit, whatever the status: the failing end's screen is held where the
// monitor keeps it (final_screen.h), then the display presents its last
// frame, the recording ends, and the backend closes, which puts the
// terminal back as it was. The state it reaches (the display, the keyboard
// buffer, the mouse driver, the drawn-text log, line input) is made before
// main, so none of it is destroyed before the sequence has run.
#pragma once

namespace platform {

void run_arm();      // the exit sequence will run at exit (once, however often armed)
bool run_ending();   // the exit sequence is running: a closed window is only noted

}  // namespace platform
