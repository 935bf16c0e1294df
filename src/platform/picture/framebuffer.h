// framebuffer: the 640 x 480 screen of colour indices 0 to 15, and the raster
// algorithms that draw into it with pixel-by-pixel clipping.
//
// The graphics library (graphics.h) is the public face; this layer is what the
// video backends read and what tests compare pixel by pixel.
// Limitations: colours are taken modulo 16; coordinates are any int (64-bit
// arithmetic inside), and work is bounded by the pixels the screen can show,
// not by the size of the shape.
#pragma once

#include <cstdint>

namespace platform {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

struct FrameBuffer {
    uint8_t pixels[kScreenHeight][kScreenWidth];  // [y][x], colour 0..15
};

FrameBuffer& framebuffer();  // the one screen

// An 8 x 8 tile aligned to the screen origin: bit 0x80 >> (x & 7) of row
// y & 7 set means the fill colour there, clear means the background colour.
struct FillStyle {
    uint8_t rows[8];
    uint8_t colour;
};

// --- pixels and spans (clipped) -------------------------------------------------
void fb_clear(int colour);                                         // every pixel to one colour
void fb_put(int64_t x, int64_t y, int colour);                     // one pixel, nothing off screen
uint8_t fb_get(int64_t x, int64_t y);                              // 0 off screen
void fb_hspan(int64_t x1, int64_t x2, int64_t y, int colour);      // row y from x1 to x2, ends included
void fb_vspan(int64_t x, int64_t y1, int64_t y2, int colour);      // column x from y1 to y2, ends included
void fb_fill_span(int64_t x1, int64_t x2, int64_t y, const FillStyle& fill);  // row y in the fill tile
uint8_t fill_colour_at(int64_t x, int64_t y, const FillStyle& fill);          // the tile's colour at (x, y)

// --- shapes (clipped) --------------------------------------------------------------
void raster_line(int x1, int y1, int x2, int y2, int colour);      // Bresenham, both ends included
void raster_rectangle(int left, int top, int right, int bottom, int colour);  // the four edges
void raster_ellipse(int cx, int cy, int rx, int ry, int colour);   // midpoint outline; rx == ry is the circle
void raster_arc(int cx, int cy, int stangle, int endangle, int r, int colour);  // part of the circle, degrees ccw
void raster_fill_ellipse(int cx, int cy, int rx, int ry, const FillStyle& fill,
                         int colour);                              // inside in the fill, then the outline
void raster_bar(int left, int top, int right, int bottom, const FillStyle& fill);  // edges included
void raster_flood_fill(int x, int y, int border, const FillStyle& fill);  // 4-connected region up to border
void raster_text(int x, int y, const char* text, int colour);      // 8 x 8 glyphs, only their pixels

// --- saved areas: 4-byte header (width, height; uint16_t little-endian), then
// two pixels a byte (high nibble left), each row padded to a whole byte ------------
uint16_t raster_image_size(int left, int top, int right, int bottom);  // 0 when over 65535 bytes
void raster_get_image(int left, int top, int right, int bottom, void* bitmap);  // empty image when it does not fit
// The ways a saved area meets the screen, numbered as putimage's operations.
enum RasterOp { kRasterCopy, kRasterXor, kRasterOr, kRasterAnd, kRasterNot };
void raster_put_image(int left, int top, const void* bitmap, int op);  // clipped; op a RasterOp

}  // namespace platform
