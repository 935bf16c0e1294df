// terminal_signals: the terminal's modes, changed at open and put back from
// anywhere: at close (the exit sequence closes the display, whatever the
// status), when SIGINT, SIGTERM, SIGHUP or SIGQUIT ends the program, and
// while Ctrl+Z stops it. Every end leaves the screen alike: whatever the
// last picture left open ended, kitty images deleted, bracketed paste off,
// the alternate screen left (sixel images go with it), the cursor shown, the
// modes put back.
//
// Ctrl+Z gives the shell its terminal back, stops, and takes the terminal
// again once continued; a stop the kernel throws away (the game is the
// terminal's own command, so nothing could continue it) takes it back at
// once. SIGWINCH, SIGTSTP and SIGCONT are handled only between enter and
// leave, never interrupt a read, and leave puts back the actions found; they
// are held while leave runs, so none takes the terminal again halfway.
// Limitations: one terminal, the one of standard output.
#pragma once

#include <cstddef>

namespace platform::video {

bool terminal_enter(bool mouse);  // raw modes, alternate screen, pastes, handlers; false: no terminal
void terminal_leave();            // the terminal and the handlers back exactly as found
bool terminal_shown();            // the screen is ours now (false while stopped, or after leave)
bool terminal_resized();          // the size changed, or the screen was lost, since the last clear
void terminal_clear_resized();    // the whole screen is about to be drawn again
void terminal_mark_resized();     // something drew over the picture: draw it all again
void terminal_mouse_off();        // mouse reports off now (leave drops those still coming)
void terminal_kitty_images(bool shown);  // kitty images may be up: any end deletes them
void terminal_write(const char* bytes, size_t length);  // all of it to the terminal; signal-safe

// Tests only: called once the modes are put back and before the terminal is
// marked as restored, the moment where a signal can do the most harm.
void terminal_set_restore_hook(void (*hook)());

}  // namespace platform::video
