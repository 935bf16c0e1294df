// input: what the window's keyboard and mouse give, as events/input.h
// takes it. Keys become DOS codes: printable characters from text input
// (code page 437 letters as their byte), the editing keys from key presses,
// Ctrl and a letter as its control code (Ctrl+A 1 ... Ctrl+Z 26), extended
// keys as 0 and the scan code, Shift and an arrow as 0 and the arrow's scan
// code + 128 (200 up, 208 down, 203 left, 205 right). F11, F12, Pause and
// Ctrl+P are the platform's keys, never the program's; Ctrl+V is a paste, not a key, for a
// program that asks for pastes (events/clipboard.h).
// Limitations: keypad keys other than Enter only as text.
#pragma once

#include <cstdint>

#include "platform/video/desktop/sdl/library.h"

namespace platform::video {

void deliver_key(const SDL_KeyboardEvent& key);  // a key pressed
bool is_paste_key(const SDL_KeyboardEvent& key);  // Ctrl+V, where the program asks for pastes
void deliver_text(const char* text);             // typed text, UTF-8
uint16_t button_bit(uint8_t button);             // the driver's bit for an SDL button, 0 for others

}  // namespace platform::video
