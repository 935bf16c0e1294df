// drawn_text: where outtextxy drew text, kept only while a video backend
// asks for it (the terminal's half blocks show it as characters).
//
// The log is small and cheap: outtextxy adds one entry, an entry drawn again
// at the same corner replaces the older one, and the oldest go beyond
// kDrawnTextLimit. Whether an entry's pixels are still on the screen is for
// the reader to check (text_char_visible); nothing here watches the other
// primitives, so text painted over and later put back shows again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/picture/framebuffer.h"

namespace platform {

constexpr std::size_t kDrawnTextLimit = 256;  // entries kept, the latest
constexpr std::size_t kDrawnTextLength = 80;  // characters kept of one text (a screen's width)

struct DrawnText {
    int16_t x, y;                     // top-left corner, as outtextxy got it
    uint8_t colour;                   // 0..15
    char text[kDrawnTextLength + 1];  // zero-terminated, cut to kDrawnTextLength
};

void drawn_text_track(bool on);  // a backend starts (true) or stops wanting the log; off clears it
bool drawn_text_tracking();
void drawn_text_add(int x, int y, int colour, const char* text);  // outtextxy's, while tracking
void drawn_text_clear();                         // the screen was cleared (initgraph)
const std::vector<DrawnText>& drawn_text_log();  // oldest first

// Whether character i of an entry still shows on the screen: every pixel of
// its glyph in the entry's colour, and most other pixels of its 8 x 8 cell
// in another (so the glyph stands out from what it is on: text erased by
// drawing it again in the colour beneath, or painted over in its own
// colour, does not show). False for a blank (it has no pixels of its own),
// and for a cell not wholly on the screen.
bool text_char_visible(const FrameBuffer& screen, const DrawnText& entry, std::size_t i);

// The colour most of the cell's non-glyph pixels have: what the text is on.
uint8_t text_char_background(const FrameBuffer& screen, const DrawnText& entry, std::size_t i);

}  // namespace platform
