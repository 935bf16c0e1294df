// keyboard: the keyboard buffer, the queue of DOS key codes behind kbhit and
// getch, and when the user last did anything.
//
// The backends fill it through input.h, the simulation seam through
// testing.h; kbhit and getch take from it. Single thread only.
#pragma once

#include <chrono>

namespace platform {

bool key_waiting();  // a key is queued
void key_push(int code);  // one code exactly as getch delivers it; counts as input
int key_pop();       // the oldest code; key_waiting() must be true
void key_clear();    // drop every queued code
void note_input();   // the user did something: kbhit answers quickly again
std::chrono::steady_clock::time_point last_input();  // when the user last did something
unsigned long input_count();  // how many times the user did something: a wait sees that one came

}  // namespace platform
