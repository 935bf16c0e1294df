// machine: the monitor's opening for the two consoles, the Pause key's hold
// and the exit sequence, from glibc's on_exit, which alone gives an exit
// handler the status; elsewhere (the web build's C library) from atexit,
// with no failing end to hold.
#include "platform/machine/machine.h"

#include <chrono>
#include <cstdlib>

#include "platform/machine/console_choice.h"
#include "platform/machine/display.h"
#include "platform/machine/final_screen.h"
#include "platform/machine/pause.h"

namespace platform {
namespace {

bool armed = false;

void end(int status) {
    display_end_begins();
    final_screen_hold(status);
    display_close();
}

#ifdef __GLIBC__
void end_with_status(int status, void*) { end(status); }
#else
void end_without_status() { end(0); }
#endif

void arm() {
    if (armed) return;
#ifdef __GLIBC__
    armed = on_exit(end_with_status, nullptr) == 0;
#else
    armed = std::atexit(end_without_status) == 0;
#endif
}

}  // namespace

bool machine_open() {
    if (!display_open()) return false;
    arm();
    return true;
}

// With no window after all the console is standard input and output, and a
// backend opened instead (the terminal) waits for initgraph.
bool text_console_ready() {
    if (!console_in_window()) return false;
    if (display_is_open()) return true;
    bool opened = machine_open();
    if (opened && console_in_window()) return true;
    if (opened) display_close();
    console_set_window(false);
    return false;
}

// Only delay holds; a program waiting in getch or polling the mouse goes on
// (as it would have on the PC once a key came).
double pause_wait() {
    if (!pause_hold_begin()) return 0;
    while (pause_active() && display_is_open())
        display_wait(std::chrono::steady_clock::time_point::max());  // until Pause again
    return pause_hold_end();
}

}  // namespace platform
