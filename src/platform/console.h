// console: the text console and runtime services of the old PC.
//
// In graphics mode (and in text mode with the window console) kbhit and getch
// read the window's keyboard as DOS key codes (extended keys as 0 and then
// the scan code). The console is the window's text screen or standard input
// and output (JEUVIE_CONSOLE):
// console_write puts code page 437 bytes on the text screen as they are, or
// on standard output turned into UTF-8 on a UTF-8 locale; console_getc reads
// the dialogue's lines from the window's keyboard with the PC's line editing,
// or from standard input.
#pragma once

#include <cstddef>
#include <cstdio>

void clrscr();                        // clears the text screen, or a terminal (nothing into a pipe)
int kbhit();                          // 1 when a key waits; waits for an event first: 1 ms, 16 ms once idle
int getch();                          // next key code, waiting for one; no echo
void delay(unsigned milliseconds);    // steady wait, scaled by JEUVIE_DELAY_SCALE, window kept alive
long calendar_time();                 // seconds since the epoch, or JEUVIE_CLOCK when set
void randomize();                     // seeds random from calendar_time (its low 16 bits)
int random(int n);                    // (r * n) / 32768 for the next r in 0..32767

namespace platform {

void console_write(const char* text);                // code page 437 text to the console
int console_getc(FILE* in);                          // next byte of the dialogue, EOF at its end
int console_printf(const char* format, ...)          // formatted, then console_write
    __attribute__((format(printf, 1, 2)));
bool input_available();                              // keys or the mouse can come: a window, a terminal
                                                     // on standard input, text mode's standard input,
                                                     // or the simulation seam (testing.h) used already
void console_error(const char* line);                // on standard error, and on the window's text
                                                     // screen too, where a launched program's user looks
void console_error_shown(const char* line);  // UTF-8 line already said on standard error: on the
                                             // window's text screen alone, a line of its own
std::size_t cp437_from_utf8(const char* utf8,  // UTF-8 text in the screen's code page 437 into out,
                            char* out,         // cut to size - 1 bytes and ended; '?' for what the
                            std::size_t size);  // page lacks or is no UTF-8; the bytes written

}  // namespace platform
