// terminal_input: turns the bytes a terminal sends in raw mode into key
// codes, mouse reports and the keys the platform keeps for itself.
//
// Understands the usual xterm and VT sequences (CSI and SS3, with or without
// modifiers, which are ignored), SGR mouse reports, and the terminal's
// answers to what the backend asks at start (device attributes, a mode's
// state, a cell's pixel size, the largest sixel image, the kitty graphics
// reply). Bytes of other
// UTF-8 characters, other strings (DCS, OSC, APC) and unknown sequences are
// dropped. parse_terminal_input is a pure function of the bytes at hand; a
// TermInputStream adds what one read cannot hold: a sequence longer than
// the parser looks at (4096 bytes) is dropped whole, however long, across
// reads, and a bracketed paste (ESC [ 200 ~ ... ESC [ 201 ~) is gathered
// whole, however the reads cut it, its bytes never read as keys.
#pragma once

#include <cstddef>
#include <string>

namespace platform::video {

enum class TermEventKind {
    none,         // bytes dropped (unknown sequence, wheel, other characters)
    key,          // a plain DOS key code in `code`
    extended,     // an extended key: 0 and then the scan code in `code`
    mouse,        // an SGR mouse report: `button`, `column`, `row`, `release`
    screenshot,   // F12
    pause,        // Ctrl+P
    fullscreen,   // F11, which the terminal cannot honour
    attributes,   // primary device attributes: `code` 1 when they include sixel graphics (4),
                  // `button` 1 when they include clipboard access (52)
    mode_state,   // a private mode's state (DECRPM): the mode in `code`, its state in `button`
    cell_size,    // a cell's size in pixels: `column` wide, `row` high
    kitty_reply,  // an answer to a kitty graphics command: `code` 1 when OK
    graphics_size,  // the largest sixel image (XTSMGRAPHICS): `code` its status (0: known),
                    // `column` its width, `row` its height in pixels
    overlong,     // the first 4096 bytes of a longer sequence: the rest, up to its end, belongs to it
    paste_begins, // ESC [ 200 ~: what follows up to ESC [ 201 ~ is pasted text (TermInputStream)
    paste,        // a bracketed paste, whole: its bytes in `text`, `cut` past kPasteBytes
};

struct TermEvent {
    TermEventKind kind = TermEventKind::none;
    int code = 0;    // key code or scan code
    int button = 0;  // report's button: 0 left, 1 middle, 2 right, 3 none; +32 motion, +64 wheel
    int column = 0;  // 1-based cell column of a mouse report
    int row = 0;     // 1-based cell row of a mouse report
    bool release = false;  // the report ends in 'm'
    std::string text;      // a paste's bytes as the terminal sent them
    bool cut = false;      // the paste was longer than kPasteBytes: text is its start
};

// Parses the event at the start of bytes[0..n). Returns the bytes it used, or
// 0 when they are the start of a longer sequence and more may still come
// (complete false). With complete true a lone or cut-off ESC is the Escape key.
size_t parse_terminal_input(const unsigned char* bytes, size_t n, bool complete, TermEvent& event);

// The terminal's bytes as they come, read after read: parse_terminal_input,
// and the rest of an overlong sequence dropped up to its end (its final
// byte, or the end of its string), reported as `none`.
class TermInputStream {
public:
    size_t parse(const unsigned char* bytes, size_t n, bool complete, TermEvent& event);
    void reset() { *this = TermInputStream{}; }

private:
    enum class Dropping { nothing, control, string, osc };  // osc: BEL ends it too
    size_t drop(const unsigned char* bytes, size_t n);
    size_t gather(const unsigned char* bytes, size_t n, TermEvent& event);
    Dropping dropping_ = Dropping::nothing;
    bool escape_ = false;  // the last byte dropped was the ESC that may start ST
    bool pasting_ = false;  // inside a bracketed paste
    size_t matched_ = 0;    // bytes of its end marker seen last, held back
    std::string pasted_;    // the paste so far, at most kPasteBytes
    bool cut_ = false;      // more came than that
};

}  // namespace platform::video
