// script: JEUVIE_SCRIPT, a file of timed mouse and key events that stands
// for a person at the mouse and the keyboard, for tests and demonstrations
// of programs that take no test hooks of their own.
//
// One step a line; blank lines and lines beginning with # are skipped:
//   wait MS          the next steps come MS milliseconds (real time) later
//   mouse X Y [B]    the pointer to (X, Y), the buttons' word B (0 unless told)
//   click X Y [B]    the pointer to (X, Y), B (1 unless told) pressed and released
//   key CODE...      key codes as getch delivers them (0 75: the left arrow)
//   type TEXT        the characters of TEXT, the rest of the line, as keys
// Buttons go in as the device's do, so a press and its release are each seen
// by at least one query however quick. The time counts from the first
// service of the display (initgraph, or the window console's first use).
// Limitations: read once, at that first service; nothing repeats; the waits
// add up to a year at most (kScriptLongestMs), the line of a wait past it is
// refused as a wrong one.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ScriptStep {
    enum Kind { move, buttons, key } kind;
    int x = 0, y = 0;      // move
    uint16_t word = 0;     // buttons
    int code = 0;          // key
    int64_t at_ms = 0;     // after the script's start
};

// The longest a script lasts, a year: the clock's nanoseconds hold it many times over.
inline constexpr int64_t kScriptLongestMs = int64_t{365} * 24 * 3600 * 1000;

// The steps of a script's text; false and the 1-based line when one is wrong.
bool script_parse(const std::string& text, std::vector<ScriptStep>& steps, int& bad_line);

bool script_active();  // JEUVIE_SCRIPT names a script that was read (read now if need be)
void script_feed(std::chrono::steady_clock::time_point now);  // every step due by now, in order
std::optional<std::chrono::steady_clock::time_point> script_next();  // when the next step is due

}  // namespace platform
