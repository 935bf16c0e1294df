// line_input: the game's line reads from the window's keyboard, edited as
// on the PC: printable characters echoed at the cursor, Backspace erases the
// last one, Enter ends the line and moves to the next. Ctrl+Z (shown as ^Z)
// then Enter, or Ctrl+D, is the end of input: what was typed before it is
// the last line. A backend without a keyboard (none) takes its keys from
// standard input instead, echoed all the same, so a scripted session shows
// on the text screen too.
// Limitations: a line holds at most kLineMax characters, as DOS's line
// buffer did; Tab, Escape and the extended keys are ignored.
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/console.h"
#include "platform/dos/line_input.h"
#include "platform/events/keyboard.h"
#include "platform/machine/text_mode.h"
#include "platform/machine/machine.h"
#include "platform/machine/display.h"

namespace platform {
namespace {

constexpr std::size_t kLineMax = 127;
constexpr int kEnter = 13, kBackspace = 8, kCtrlD = 4, kCtrlZ = 26;
constexpr int kEndOfInput = -1;

struct LineInput {
    std::string ready;  // the line being handed out, its '\n' included
    std::size_t next = 0;
    bool ended = false;  // nothing comes after ready
};

LineInput the_input;  // made before main, like the rest of the run's state

LineInput& input() { return the_input; }

int standard_input_key() {
    for (;;) {
        int c = std::getchar();
        if (c == EOF) return kEndOfInput;
        if (c == '\n') return kEnter;
        if (c != '\r' && c != 0) return c;
    }
}

// The next plain key code; the picture is kept up to date and the cursor
// blinking while it waits (the display wakes for each turn of the blink).
int next_key() {
    for (;;) {
        while (key_waiting()) {
            int code = getch();
            if (code != 0) return code;
            if (key_waiting()) getch();  // an extended key's scan code: not for a line
        }
        if (!display_has_keyboard()) return standard_input_key();
        display_present_now();
        // The present pumped: a key it brought is read now, since the wait
        // sleeps until the next input.
        if (!key_waiting()) display_wait(std::chrono::steady_clock::time_point::max());
    }
}

void echo(const char* text) {
    text_screen().write(text);
    text_changed();
}

void erase_last(std::string& line) {
    if (line.empty()) return;
    int cells = line.back() == kCtrlZ ? 2 : 1;  // ^Z took two
    line.pop_back();
    while (cells-- > 0) text_screen().erase_back();
    text_changed();
}

// The typed line up to a ^Z is the last one; without ^Z it goes on.
void finish(LineInput& in, const std::string& line, bool end) {
    std::size_t z = line.find(char(kCtrlZ));
    in.ended = end || z != std::string::npos;
    in.ready = line.substr(0, z);
    if (!in.ended) in.ready += '\n';
    in.next = 0;
}

void read_line(LineInput& in) {
    std::string line;
    for (;;) {
        int code = next_key();
        if (code == kEndOfInput || code == kCtrlD) return finish(in, line, true);
        if (code == kEnter) {
            echo("\n");
            return finish(in, line, false);
        }
        if (code == kBackspace) {
            erase_last(line);
            continue;
        }
        bool printable = (code >= 32 && code < 127) || (code >= 128 && code <= 255);
        if ((!printable && code != kCtrlZ) || line.size() >= kLineMax) continue;
        line += char(code);
        if (code == kCtrlZ)
            echo("^Z");
        else {
            text_screen().put(static_cast<unsigned char>(code));
            text_changed();
        }
    }
}

}  // namespace

void line_input_reset() {
    input() = LineInput{};
}

int console_getc(FILE* in) {
    if (in != stdin || !text_console_ready()) return std::getc(in);
    LineInput& l = input();
    if (l.next == l.ready.size()) {
        if (l.ended) return EOF;
        read_line(l);
        if (l.ready.empty()) return EOF;
    }
    return static_cast<unsigned char>(l.ready[l.next++]);
}

}  // namespace platform
