// keyboard: the queue of key codes, made before main so that it is still
// there for the exit sequence (the kept final screen waits for a key).
#include "platform/events/keyboard.h"

#include <deque>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

std::deque<int> queue;
Clock::time_point last = Clock::now();
unsigned long count = 0;

}  // namespace

bool key_waiting() { return !queue.empty(); }

void key_push(int code) {
    queue.push_back(code);
    note_input();
}

int key_pop() {
    int code = queue.front();
    queue.pop_front();
    return code;
}

void key_clear() { queue.clear(); }

void note_input() {
    last = Clock::now();
    ++count;
}

Clock::time_point last_input() { return last; }

unsigned long input_count() { return count; }

}  // namespace platform
