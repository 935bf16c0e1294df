// graphics: the drawing state (colour, fill, last result) and the public
// BGI-style functions, each a thin call into the raster layer followed by
// marking the frame dirty for the video backend; and the screen's services
// beside them (the window's name and close, the clipboard).
// Limitations: the state is one global set; drawing works before initgraph
// with the default state; the background colour is always 0.
#include "platform/graphics.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/events/clipboard.h"
#include "platform/events/keyboard.h"
#include "platform/machine/console_choice.h"
#include "platform/machine/text_mode.h"
#include "platform/picture/framebuffer.h"
#include "platform/machine/display.h"
#include "platform/machine/machine.h"
#include "platform/picture/cell_grid.h"
#include "platform/picture/drawn_text.h"

namespace {

// The tiles of the predefined styles, EMPTY_FILL to CLOSE_DOT_FILL.
constexpr uint8_t kStyles[USER_FILL][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // empty: background only
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // solid
    {0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00},  // horizontal lines
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // thin slashes
    {0x03, 0x06, 0x0C, 0x18, 0x30, 0x60, 0xC0, 0x81},  // thick slashes
    {0xC0, 0x60, 0x30, 0x18, 0x0C, 0x06, 0x03, 0x81},  // thick backslashes
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // thin backslashes
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // square hatch
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // diagonal cross hatch
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // interleaved pairs
    {0x80, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00},  // wide dots
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // close dots
};

struct GraphicsState {
    int colour = WHITE;
    platform::FillStyle fill{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, WHITE};
    uint8_t user_pattern[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    int result = grOk;
};

GraphicsState& state() {
    static GraphicsState s;
    return s;
}

void set_fill(const uint8_t rows[8], int colour) {
    std::memcpy(state().fill.rows, rows, 8);
    state().fill.colour = static_cast<uint8_t>(colour & 15);
}

void drawn() { platform::display_mark_dirty(); }

// Texts of the codes that name a file: the driver's or the font's.
const char* file_message(int code) {
    switch (code) {
    case grFileNotFound: return "Device driver file not found (VGA.DRV)";
    case grInvalidDriver: return "Invalid device driver file (VGA.DRV)";
    case grFontNotFound: return "Font file not found (8X8.FNT)";
    case grInvalidFont: return "Invalid font file (8X8.FNT)";
    default: return nullptr;
    }
}

const char* plain_message(int code) {
    switch (code) {
    case grOk: return "No error";
    case grNoInitGraph: return "(BGI) graphics not installed";
    case grNotDetected: return "Graphics hardware not detected";
    case grNoLoadMem: return "Not enough memory to load driver";
    case grNoScanMem: return "Out of memory in scan fill";
    case grNoFloodMem: return "Out of memory in flood fill";
    case grNoFontMem: return "Not enough memory to load font";
    case grInvalidMode: return "Invalid graphics mode for selected driver";
    case grError: return "Graphics error";
    case grIOerror: return "Graphics I/O error";
    case grInvalidFontNum: return "Invalid font number";
    case -16: return "Invalid Printer Initialize";
    case -17: return "Printer Module Not Linked";
    case grInvalidVersion: return "Invalid File Version Number";
    default: return nullptr;
    }
}

}  // namespace

void initgraph(int* graphdriver, int* graphmode, const char* /*pathtodriver*/) {
    if (!platform::machine_open()) {
        state().result = grNotDetected;
        return;
    }
    if (graphdriver) *graphdriver = VGA;
    if (graphmode) *graphmode = VGAHI;
    state() = GraphicsState{};
    platform::fb_clear(BLACK);
    platform::display_show_text(false);
    platform::drawn_text_clear();
    platform::cell_grid_set({});  // a grid is told anew on each screen
    drawn();
}

int graphresult() {
    int code = state().result;
    state().result = grOk;
    return code;
}

const char* grapherrormsg(int errorcode) {
    if (const char* text = file_message(errorcode)) return text;
    if (const char* text = plain_message(errorcode)) return text;
    static char unknown[32];
    std::snprintf(unknown, sizeof unknown, "Graphics error (%d)", errorcode);
    return unknown;
}

// Keys typed and pastes made while graphics mode was on never reach a later
// read. The window console's window stays: it turns back to a cleared text
// screen, as the PC's mode set did, and in text mode already it is left as
// it is.
void closegraph() {
    if (!platform::console_in_window()) {
        platform::display_close();
    } else if (platform::display_in_graphics()) {
        platform::display_present_now();
        platform::display_show_text(true);
        platform::text_mode_reset();
    }
    platform::key_clear();
    platform::pastes_clear();
}

namespace platform {

bool graphics_shown() { return display_in_graphics(); }

void set_window_title(const char* title) {
    if (title != nullptr) display_set_title(title);
}

void tell_cell_grid(int left, int top, int cell, int columns, int rows) {
    cell_grid_set(CellGrid{static_cast<int16_t>(left), static_cast<int16_t>(top),
                           static_cast<int16_t>(cell), static_cast<int16_t>(columns),
                           static_cast<int16_t>(rows)});
}

int text_rows() { return display_text_rows(); }

void tell_window_close(bool tell) { display_tell_close(tell); }

bool window_close_waiting() { return display_close_waiting(); }

bool take_window_close() { return display_take_close(); }

static_assert(kPasteLongest == kPasteBytes);

void tell_pastes(bool tell) { pastes_tell(tell); }

bool take_paste(Paste* paste) {
    static std::string taken;  // the text handed out, kept until the next take
    bool cut = false;
    if (!paste_take(taken, cut)) return false;
    *paste = Paste{taken.c_str(), taken.size(), cut};
    return true;
}

bool clipboard_available() { return display_clipboard_available(); }

const char* clipboard_copy(const char* text) {
    static std::string why;
    why = display_clipboard_copy(text);
    return why.empty() ? nullptr : why.c_str();
}

}  // namespace platform

int getmaxx() { return platform::kScreenWidth - 1; }
int getmaxy() { return platform::kScreenHeight - 1; }

void setcolor(int color) { state().colour = color & 15; }
int getcolor() { return state().colour; }
int getbkcolor() { return BLACK; }

void setfillstyle(int pattern, int color) {
    if (pattern == USER_FILL)
        set_fill(state().user_pattern, color);
    else if (pattern >= EMPTY_FILL && pattern < USER_FILL)
        set_fill(kStyles[pattern], color);
    else
        state().result = grError;  // the fill stays as it was
}

void setfillpattern(const char* upattern, int color) {
    if (upattern) std::memcpy(state().user_pattern, upattern, 8);
    set_fill(state().user_pattern, color);
}

void putpixel(int x, int y, int color) {
    platform::fb_put(x, y, color);
    drawn();
}

unsigned getpixel(int x, int y) { return platform::fb_get(x, y); }

void line(int x1, int y1, int x2, int y2) {
    platform::raster_line(x1, y1, x2, y2, state().colour);
    drawn();
}

void rectangle(int left, int top, int right, int bottom) {
    platform::raster_rectangle(left, top, right, bottom, state().colour);
    drawn();
}

void circle(int x, int y, int radius) {
    platform::raster_ellipse(x, y, radius, radius, state().colour);
    drawn();
}

void arc(int x, int y, int stangle, int endangle, int radius) {
    platform::raster_arc(x, y, stangle, endangle, radius, state().colour);
    drawn();
}

void bar(int left, int top, int right, int bottom) {
    platform::raster_bar(left, top, right, bottom, state().fill);
    drawn();
}

void fillellipse(int x, int y, int xradius, int yradius) {
    platform::raster_fill_ellipse(x, y, xradius, yradius, state().fill, state().colour);
    drawn();
}

void floodfill(int x, int y, int border) {
    platform::raster_flood_fill(x, y, border, state().fill);
    drawn();
}

void outtextxy(int x, int y, const char* textstring) {
    platform::raster_text(x, y, textstring, state().colour);
    platform::drawn_text_add(x, y, state().colour, textstring);
    drawn();
}

uint16_t imagesize(int left, int top, int right, int bottom) {
    return platform::raster_image_size(left, top, right, bottom);
}

void getimage(int left, int top, int right, int bottom, void* bitmap) {
    platform::raster_get_image(left, top, right, bottom, bitmap);
}

static_assert(int(COPY_PUT) == platform::kRasterCopy && int(XOR_PUT) == platform::kRasterXor &&
              int(OR_PUT) == platform::kRasterOr && int(AND_PUT) == platform::kRasterAnd &&
              int(NOT_PUT) == platform::kRasterNot);

void putimage(int left, int top, const void* bitmap, int op) {
    platform::raster_put_image(left, top, bitmap, op);
    drawn();
}
