// demarrage: the start of a toolkit application: its window's title, the
// graphics mode and the mouse with its pointer shown.
#pragma once

namespace commun {

// When neither a window nor a terminal can give the program its keys and its
// mouse, the mouse's start (InitMouse) says so and ends the program, status 1.
void demarrer_application(const char* titre);

}  // namespace commun
