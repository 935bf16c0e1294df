// testing: the simulation seam, for tests and for scripts that drive the
// toolkit without a person at the mouse or keyboard. A program with no
// window and no terminal (JEUVIE_VIDEO=none) gives the seam its first input
// before InitMouse, which otherwise ends it for want of input. Where the
// screen has no clipboard of its own, the seam's stands for it once used.
#pragma once

#include <cstdint>
#include <initializer_list>

struct SimMouse {
    int16_t x, y, buttons;
};

void sim_mouse(int16_t x, int16_t y, int16_t buttons);  // the driver reports this from now on
void sim_mouse_queue(std::initializer_list<SimMouse>);  // successive position queries report these in turn, the last one stays
int sim_mouse_show_level();                             // the driver's own show level
long sim_mouse_queries();                               // position queries (service 3) made so far
void sim_key(int code);                                 // queue one key code exactly as getch will deliver it
void sim_paste(const char* text);  // the user pastes text: one paste where the program asks for them, else its keys
const char* sim_clipboard();       // what the program copied last while the seam stood for the screen, "" at first
