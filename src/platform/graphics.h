// graphics: a BGI-style drawing library over the 640 x 480 x 16-colour frame buffer.
//
// Free functions with the classic names and argument orders. Every primitive
// clips to the screen pixel by pixel: nothing is ever written outside it.
// Drawing marks the frame dirty; the video backend shows it (see display.h).
// Limitations: one screen, copy write mode only for lines and text, the
// built-in 8 x 8 font only, no viewports.
#pragma once

#include <cstddef>
#include <cstdint>

// Drivers, modes and results of initgraph.
enum { DETECT = 0, VGA = 9, VGAHI = 2 };
enum graphics_errors {
    grOk = 0,
    grNoInitGraph = -1,
    grNotDetected = -2,
    grFileNotFound = -3,
    grInvalidDriver = -4,
    grNoLoadMem = -5,
    grNoScanMem = -6,
    grNoFloodMem = -7,
    grFontNotFound = -8,
    grNoFontMem = -9,
    grInvalidMode = -10,
    grError = -11,
    grIOerror = -12,
    grInvalidFont = -13,
    grInvalidFontNum = -14,
    grInvalidVersion = -18,
};

// The 16 colours of the default palette.
enum COLORS {
    BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, LIGHTGRAY,
    DARKGRAY, LIGHTBLUE, LIGHTGREEN, LIGHTCYAN, LIGHTRED, LIGHTMAGENTA, YELLOW, WHITE
};

// Fill styles of setfillstyle; USER_FILL is the one setfillpattern sets.
enum fill_patterns {
    EMPTY_FILL, SOLID_FILL, LINE_FILL, LTSLASH_FILL, SLASH_FILL, BKSLASH_FILL,
    LTBKSLASH_FILL, HATCH_FILL, XHATCH_FILL, INTERLEAVE_FILL, WIDE_DOT_FILL,
    CLOSE_DOT_FILL, USER_FILL
};

// Operations of putimage.
enum putimage_ops { COPY_PUT, XOR_PUT, OR_PUT, AND_PUT, NOT_PUT };

void initgraph(int* graphdriver, int* graphmode, const char* pathtodriver);  // opens the video backend, resets the state
int graphresult();                                  // last error code, cleared by reading
const char* grapherrormsg(int errorcode);           // the message text of a code
void closegraph();                                  // presents, closes the backend or turns to text
int getmaxx();                                      // 639
int getmaxy();                                      // 479

void setcolor(int color);                           // colour of lines, outlines and text
int getcolor();
int getbkcolor();                                   // the background colour, 0
void setfillstyle(int pattern, int color);          // one of fill_patterns, in a colour
void setfillpattern(const char* upattern, int color);  // 8 rows of 8 bits, high bit leftmost

void putpixel(int x, int y, int color);
unsigned getpixel(int x, int y);                    // 0 outside the screen
void line(int x1, int y1, int x2, int y2);          // both end points included
void rectangle(int left, int top, int right, int bottom);
void circle(int x, int y, int radius);
void arc(int x, int y, int stangle, int endangle, int radius);  // degrees, counter-clockwise
void bar(int left, int top, int right, int bottom);             // filled, no outline, edges included
void fillellipse(int x, int y, int xradius, int yradius);       // filled, outlined in the drawing colour
void floodfill(int x, int y, int border);           // region around (x, y) bounded by the border colour
void outtextxy(int x, int y, const char* textstring);  // 8 x 8 glyphs, only their pixels drawn

uint16_t imagesize(int left, int top, int right, int bottom);  // bytes of a saved area, 0 if over 65535
void getimage(int left, int top, int right, int bottom, void* bitmap);
void putimage(int left, int top, const void* bitmap, int op);  // clipped

namespace platform {

void set_window_title(const char* title);  // the window's name (default "Jeu de la vie"), before it opens
bool graphics_shown();  // initgraph's screen is on the monitor: initgraph and no closegraph since

// A grid of square cells on the screen (lines cell pixels apart from the
// corner left, top): a backend that shows few pixels (the terminal's half
// blocks) then gives each cell a mark of its own. cell 0 forgets it, and so
// does initgraph.
void tell_cell_grid(int left, int top, int cell, int columns, int rows);

// Where the monitor shows outtextxy's texts as characters (a terminal in
// half blocks), the rows of text the screen's 480 pixel rows make, each an
// equal band from the top (25 at 80 x 25): a text goes on the row under the
// middle of its glyphs, so lines one a band each show whole. 0 where texts
// are drawn in pixels (a window, the page, none). As laid out for the last
// picture shown: it changes with the terminal's size.
int text_rows();

// Closing the window ends the program with status 0 unless the program asks
// to be told instead: the close then waits for it, and wakes kbhit, getch or
// delay as a key would. A window destroyed by another program, or a display
// lost, still ends it.
void tell_window_close(bool tell);  // true: a close of the window is told, false (the default): it ends the program
bool window_close_waiting();        // a close told that take_window_close has not taken
bool take_window_close();           // takes the close told: true once for each close

// The screen's clipboard, where it has one: the window's (the X clipboard
// under X), the page's, or a terminal's that takes copies (OSC 52); with
// none of these, the simulation seam's once the seam is used (testing.h).
// A program that asks for pastes gets each one whole as a text, waking
// kbhit, getch or delay as a key would: Ctrl+V in the window, the
// terminal's own paste (bracketed paste), the page's paste and its
// « Coller » button. One that does not (the default) gets what it got
// before: a terminal's paste as keys, Ctrl+V as the key 22. The texts are
// C strings, so that this header pulls in no container of the standard
// library (a program's own names stay its own).
inline constexpr std::size_t kPasteLongest = std::size_t(1) << 20;  // bytes of a paste kept
struct Paste {
    const char* text;    // UTF-8 as the screen gave it, every line ended by '\n'; valid until
                         // the next take_paste
    std::size_t length;  // its bytes (a NUL among them is the paste's own)
    bool cut;            // longer than kPasteLongest: text is only its start
};
void tell_pastes(bool tell);    // true: pastes come as texts (take_paste), not as keys
bool take_paste(Paste* paste);  // the oldest paste not taken yet; false when none
bool clipboard_available();     // a copy can reach a clipboard now
// UTF-8 text onto the clipboard (handed to the page's, on the page): nullptr
// when done, else why not, in the user's language and UTF-8, valid until
// the next copy.
const char* clipboard_copy(const char* text);

}  // namespace platform
