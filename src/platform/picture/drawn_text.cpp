// drawn_text: the log of outtextxy's texts, and the test of whether a
// character of one is still on the screen.
#include "platform/picture/drawn_text.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/picture/font8x8.h"

namespace platform {
namespace {

struct Log {
    bool tracking = false;
    std::vector<DrawnText> entries;
};

Log the_log;  // made before main: a present in the exit sequence still reads it

Log& log() { return the_log; }

// The cell's top-left corner, when the whole cell is on the screen.
bool cell_corner(const DrawnText& entry, std::size_t i, int& x, int& y) {
    // Each character is one cell further right: a text starting at x = -8 has character 0 off the
    // screen and character 1 at x = 0, so a clipped text can still have visible characters.
    x = entry.x + static_cast<int>(i) * kGlyphSize;
    y = entry.y;
    return x >= 0 && y >= 0 && x + kGlyphSize <= kScreenWidth && y + kGlyphSize <= kScreenHeight;
}

// The highest bit is the leftmost pixel: column 0 tests 0x80, column 7 tests 0x01.
bool glyph_bit(const uint8_t* rows, int r, int c) {
    return rows[r] & (0x80 >> c);
}

}  // namespace

void drawn_text_track(bool on) {
    log().tracking = on;
    if (!on) log().entries.clear();
}

bool drawn_text_tracking() {
    return log().tracking;
}

void drawn_text_add(int x, int y, int colour, const char* text) {
    Log& l = log();
    if (!l.tracking || !text || !*text) return;
    // The entry keeps 16-bit corners; without this test the cast would wrap x = 65536 to 0, a
    // place on the screen.
    if (x < -32768 || x > 32767 || y < -32768 || y > 32767) return;  // never on the screen
    DrawnText entry{
        static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<uint8_t>(colour & 15), {}};
    std::size_t length = strnlen(text, kDrawnTextLength);
    std::memcpy(entry.text, text, length);
    entry.text[length] = '\0';
    // Done before the limit is tested, so that redrawing a text in a full log does not also push
    // out the oldest entry. The redrawn text becomes the newest.
    std::erase_if(l.entries, [&](const DrawnText& e) { return e.x == entry.x && e.y == entry.y; });
    if (l.entries.size() >= kDrawnTextLimit) l.entries.erase(l.entries.begin());
    l.entries.push_back(entry);
}

void drawn_text_clear() {
    log().entries.clear();
}

// This is the live log, not a copy: the next add or clear changes it under the reader.
const std::vector<DrawnText>& drawn_text_log() {
    return log().entries;
}

bool text_char_visible(const FrameBuffer& screen, const DrawnText& entry, std::size_t i) {
    int x, y;
    // The text's own zero is tested before the corner, so an i past its end is not visible
    // wherever its cell would be.
    if (i >= kDrawnTextLength || !entry.text[i] || !cell_corner(entry, i, x, y)) return false;
    const uint8_t* rows = glyph8x8(static_cast<unsigned char>(entry.text[i]));
    bool any = false;
    for (int r = 0; r < kGlyphSize; ++r)
        for (int c = 0; c < kGlyphSize; ++c) {
            if (!glyph_bit(rows, r, c)) continue;
            if (screen.pixels[y + r][x + c] != entry.colour) return false;
            any = true;
        }
    // In a cell filled with colour 4, a text of colour 4 passes every glyph pixel; only the
    // background, also 4, shows that it cannot be seen.
    return any && text_char_background(screen, entry, i) != entry.colour;
}

uint8_t text_char_background(const FrameBuffer& screen, const DrawnText& entry, std::size_t i) {
    int x, y;
    if (i >= kDrawnTextLength || !cell_corner(entry, i, x, y)) return 0;
    const uint8_t* rows = glyph8x8(static_cast<unsigned char>(entry.text[i]));
    std::array<int, 16> count{};
    for (int r = 0; r < kGlyphSize; ++r)
        for (int c = 0; c < kGlyphSize; ++c)
            if (!glyph_bit(rows, r, c)) ++count[screen.pixels[y + r][x + c] & 15];
    // max_element returns the first maximum, so on a tie the lowest colour number wins.
    return static_cast<uint8_t>(std::max_element(count.begin(), count.end()) - count.begin());
}

}  // namespace platform
