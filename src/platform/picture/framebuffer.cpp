// framebuffer: the one screen and its clipped pixel and span writers, which
// every raster algorithm ends in.
// Limitations: no locking; the program draws from one thread.
#include "platform/picture/framebuffer.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// Writes pixels and horizontal or vertical runs into one static array. Spans have their ends
// ordered, are dropped when wholly off screen and are then clamped, so callers may pass far-off
// coordinates. Colours are cut to their low four bits before they are stored.
constexpr int64_t kMaxX = kScreenWidth - 1;
constexpr int64_t kMaxY = kScreenHeight - 1;

bool on_screen(int64_t x, int64_t y) { return x >= 0 && x <= kMaxX && y >= 0 && y <= kMaxY; }

uint8_t colour_of(int colour) { return static_cast<uint8_t>(colour & 15); }

}  // namespace

FrameBuffer& framebuffer() {
    // Zero-initialised, so the screen starts in colour 0, and every call returns this same object.
    static FrameBuffer screen{};
    return screen;
}

void fb_clear(int colour) {
    std::memset(framebuffer().pixels, colour_of(colour), sizeof framebuffer().pixels);
}

void fb_put(int64_t x, int64_t y, int colour) {
    if (on_screen(x, y)) framebuffer().pixels[y][x] = colour_of(colour);
}

uint8_t fb_get(int64_t x, int64_t y) { return on_screen(x, y) ? framebuffer().pixels[y][x] : 0; }

void fb_hspan(int64_t x1, int64_t x2, int64_t y, int colour) {
    if (x1 > x2) std::swap(x1, x2);
    // Must come before the clamping: a span from 700 to 800 would clamp to 700..639, and its
    // negative length would become a huge memset size.
    if (y < 0 || y > kMaxY || x2 < 0 || x1 > kMaxX) return;
    x1 = std::max<int64_t>(x1, 0);
    x2 = std::min(x2, kMaxX);
    std::memset(&framebuffer().pixels[y][x1], colour_of(colour), static_cast<size_t>(x2 - x1 + 1));
}

void fb_vspan(int64_t x, int64_t y1, int64_t y2, int colour) {
    if (y1 > y2) std::swap(y1, y2);
    if (x < 0 || x > kMaxX || y2 < 0 || y1 > kMaxY) return;
    y1 = std::max<int64_t>(y1, 0);
    y2 = std::min(y2, kMaxY);
    for (int64_t y = y1; y <= y2; ++y) framebuffer().pixels[y][x] = colour_of(colour);
}

uint8_t fill_colour_at(int64_t x, int64_t y, const FillStyle& fill) {
    // At x = 10, y = 9 this tests row 1 with mask 0x80 >> 2 = 0x20.
    bool set = fill.rows[y & 7] & (0x80 >> (x & 7));
    return set ? colour_of(fill.colour) : 0;
}

void fb_fill_span(int64_t x1, int64_t x2, int64_t y, const FillStyle& fill) {
    if (x1 > x2) std::swap(x1, x2);
    if (y < 0 || y > kMaxY || x2 < 0 || x1 > kMaxX) return;
    x1 = std::max<int64_t>(x1, 0);
    x2 = std::min(x2, kMaxX);
    uint8_t bits = fill.rows[y & 7];
    // A tile row with all bits alike is a single colour, so one memset replaces the per-pixel
    // test.
    if (bits == 0x00 || bits == 0xFF) return fb_hspan(x1, x2, y, bits ? fill.colour : 0);
    uint8_t* row = framebuffer().pixels[y];
    for (int64_t x = x1; x <= x2; ++x) row[x] = fill_colour_at(x, y, fill);
}

}  // namespace platform
