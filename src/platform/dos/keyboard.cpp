// keyboard: kbhit and getch over the keyboard buffer (events/keyboard.h).
//
// While the display is open (graphics mode, and all along with the window
// console) the window fills the buffer and the simulation seam may add to
// it. With the display closed getch reads standard input one byte at
// a time, so the program can still be scripted; a line feed reads as Enter
// (13) and the end of input ends the program with status 0.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/console.h"
#include "platform/events/keyboard.h"
#include "platform/machine/display.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// kbhit waits a millisecond for an event while the user is at work, and a
// frame's time once nothing has come for a quarter of a second. An event ends
// either wait at once, so a key or a move is seen as soon as it comes; the
// longer wait only keeps an idle polling loop from waking a thousand times a
// second.
int kbhit_wait_ms() {
    return Clock::now() - last_input() < std::chrono::milliseconds(250) ? 1 : 16;
}

// Pumps the window for up to wait_ms and, when no input came, sleeps out the
// rest: a backend without input returns at once and must not make a polling
// caller spin a core.
void wait_for_key(int wait_ms) {
    auto until = Clock::now() + std::chrono::milliseconds(wait_ms);
    Clock::time_point before = last_input();
    display_service(wait_ms);
    if (!key_waiting() && last_input() == before) std::this_thread::sleep_until(until);
}

int read_standard_input() {
    int c = std::getchar();
    if (c == EOF) std::exit(0);
    return c == '\n' ? 13 : c;
}

}  // namespace

// Closed, the display leaves keys to standard input; open, the monitor
// must have a keyboard (the terminal's only on a terminal's input).
bool input_available() { return !display_is_open() || display_has_keyboard(); }

}  // namespace platform

int kbhit() {
    using namespace platform;
    if (display_is_open()) {
        if (key_waiting()) display_service(0);
        else wait_for_key(kbhit_wait_ms());
    }
    return key_waiting() ? 1 : 0;
}

int getch() {
    using namespace platform;
    while (!key_waiting()) {
        if (!display_is_open()) return read_standard_input();
        wait_for_key(5);
    }
    return key_pop();
}
