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

#include "platform/console.h"
#include "platform/events/input.h"
#include "platform/events/keyboard.h"
#include "platform/machine/display.h"
#include "platform/machine/script.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// kbhit waits a millisecond for an event while the user is at work, a
// frame's time once nothing has come for a quarter of a second, and a
// quarter of a second once nothing has come and nothing has been drawn for a
// second: the program only polls, and a loop that also sleeps with delay
// between its polls then wakes a few times a second, not a hundred. An event
// ends any of these waits at once, so a key or a move is seen as soon as it
// comes, and a present falling due meanwhile is made on time; a program
// that draws keeps the frame's wait, so its animation keeps its pace. The
// short one is for input that ends no wait: a script driving the simulation
// seam between two polls would otherwise pay a frame for each of its turns,
// and a button word the mouse driver holds for its time is let go within a
// millisecond.
std::chrono::milliseconds kbhit_wait() {
    using std::chrono::milliseconds;
    Clock::time_point now = Clock::now();
    if (now - last_input() < milliseconds(250)) return milliseconds(1);
    bool asleep = now - last_input() >= std::chrono::seconds(1) &&
                  now - display_last_change() >= std::chrono::seconds(1);
    return milliseconds(asleep ? 250 : 16);
}

int read_standard_input() {
    int c = std::getchar();
    if (c == EOF) std::exit(0);
    return c == '\n' ? 13 : c;
}

}  // namespace

// Closed, the display leaves keys to standard input; open, the monitor
// must have a keyboard (the terminal's only on a terminal's input), or the
// simulation seam or a script must play the user.
bool input_available() {
    return !display_is_open() || display_has_keyboard() || input_is_scripted() || script_active();
}

}  // namespace platform

int kbhit() {
    using namespace platform;
    if (display_is_open()) {
        if (key_waiting()) display_service(0);
        else display_wait(Clock::now() + kbhit_wait());
    }
    return key_waiting() ? 1 : 0;
}

int getch() {
    using namespace platform;
    while (!key_waiting()) {
        if (!display_is_open()) return read_standard_input();
        display_wait(Clock::time_point::max());
    }
    return key_pop();
}
