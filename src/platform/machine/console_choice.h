// console_choice: where the console's text goes, decided once a run.
//
//   window  the PC's monitor: the text screen in the video backend's picture,
//           line reads from its keyboard (text_mode.h, line_input.cpp)
//   stdio   standard input and output, as a terminal or a script sees them
//
// JEUVIE_CONSOLE=window or stdio chooses. Unset (or any other value): window
// when the video is a monitor (the window, the web page's canvas) and
// standard input is not scripted (a pipe, a socket or a regular file), so a
// terminal, /dev/null or no input at all; stdio otherwise. A backend whose
// text screen is the device's own (the terminal) is always stdio.
#pragma once

#include "platform/video/backend.h"

namespace platform {

enum class ConsoleKind { stdio, window };

// The rule, given JEUVIE_CONSOLE, what the chosen video can do (nullptr: no
// valid choice) and whether standard input is scripted.
ConsoleKind console_rule(const char* wanted, const video::Abilities* video, bool input_scripted);
bool standard_input_scripted();   // standard input is a pipe, a socket or a regular file
bool console_in_window();         // this run's choice; stdio again once the window could not open
void console_set_window(bool window);  // replaces the choice (tests, and a window that failed)

}  // namespace platform
