// keyboard: the queue of DOS key codes behind kbhit and getch.
//
// While the display is open (graphics mode, and all along with the window
// console) the window fills the queue (input.h) and the simulation seam may
// add to it. With the display closed getch reads standard input one byte at
// a time, so the program can still be scripted; a line feed reads as Enter
// (13) and the end of input ends the program with status 0.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <thread>

#include "platform/console.h"
#include "platform/machine/display.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

std::deque<int>& queue() {
    static std::deque<int>& keys = *new std::deque<int>;  // never destroyed: exit handlers read it
    return keys;
}

int pop() {
    int code = queue().front();
    queue().pop_front();
    return code;
}

Clock::time_point& last_input() {
    static Clock::time_point when = Clock::now();
    return when;
}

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
    if (queue().empty() && last_input() == before) std::this_thread::sleep_until(until);
}

int read_standard_input() {
    int c = std::getchar();
    if (c == EOF) std::exit(0);
    return c == '\n' ? 13 : c;
}

}  // namespace

bool key_waiting() { return !queue().empty(); }

void key_push(int code) {
    queue().push_back(code);
    note_input();
}

void note_input() { last_input() = Clock::now(); }

void key_clear() { queue().clear(); }

// The terminal backend reads keys and the mouse only from a terminal on
// standard input; none has no input at all.
bool input_available() {
    if (!display_is_open()) return true;
    const char* name = display_backend_name();
    if (std::strcmp(name, "sdl") == 0 || std::strcmp(name, "canvas") == 0) return true;
    return std::strcmp(name, "terminal") == 0 && isatty(STDIN_FILENO);
}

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
    return pop();
}
