// icon: the grid corner drawn pixel by pixel. With t = size / 32 pixels of
// line (at least 1) and the pitch p = (size - t) / 4, grid line k (0 to 4)
// covers the t pixels from floor(k p): the icon's four edges are lines. A live
// cell is a disc of radius 0.3 p centred between its square's lines, lit where
// a pixel's centre falls inside it; below 32 pixels, where a disc would be a
// blot of uneven shape, a live cell fills its square.
#include "platform/video/icon.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int kIconDiscsFrom = 32;  // the smallest size with round cells

struct Geometry {
    int size, thickness;
    double pitch;

    int line_start(int k) const { return static_cast<int>(std::floor(k * pitch)); }
    bool on_line(int p) const {
        for (int k = 0; k <= kIconSquares; ++k)
            if (p >= line_start(k) && p < line_start(k) + thickness) return true;
        return false;
    }
    // The middle of square k, between the end of line k and the start of line k + 1.
    double centre(int k) const { return (line_start(k) + thickness + line_start(k + 1)) / 2.0; }
};

bool in_square(int p, int k, const Geometry& g) {
    return p >= g.line_start(k) + g.thickness && p < g.line_start(k + 1);
}

bool in_disc(int x, int y, const IconCell& cell, const Geometry& g) {
    if (g.size < kIconDiscsFrom) return in_square(x, cell.column, g) && in_square(y, cell.row, g);
    double r = 0.3 * g.pitch;
    double dx = x + 0.5 - g.centre(cell.column), dy = y + 0.5 - g.centre(cell.row);
    return dx * dx + dy * dy <= r * r;
}

int colour_at(int x, int y, const Geometry& g) {
    for (const IconCell& cell : kIconLive)
        if (in_disc(x, y, cell, g)) return kIconCells;
    if (g.on_line(x) || g.on_line(y)) return kIconLines;
    return 0;
}

}  // namespace

std::vector<uint8_t> icon_pixels(int size) {
    if (size < 8) return std::vector<uint8_t>(static_cast<size_t>(std::max(size, 0)) * size, 0);
    int thickness = std::max(1, size / 32);
    Geometry g{size, thickness, static_cast<double>(size - thickness) / kIconSquares};
    std::vector<uint8_t> pixels(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            pixels[static_cast<size_t>(y) * size + x] = static_cast<uint8_t>(colour_at(x, y, g));
    return pixels;
}

}  // namespace platform
