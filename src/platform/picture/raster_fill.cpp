// raster_fill: filled rectangles and the flood fill, both in a fill tile.
//
// The flood fill first finds its whole region (4-connected pixels that are
// not of the border colour, bounded by the screen) into a mask, with a stack
// of row spans instead of recursion, and only then paints it; so it ends even
// when the fill leaves the region's colours as they were, and its memory is
// bounded by the screen.
// Limitations: the region is the screen's, there are no viewports.
#include <algorithm>
#include <vector>

#include "platform/picture/framebuffer.h"

namespace platform {
namespace {

struct Seed {
    int x, y;
};

class Region {
public:
    explicit Region(int border) : border_(static_cast<uint8_t>(border & 15)) {
        mask_.assign(kScreenWidth * kScreenHeight, 0);
    }

    bool open(int x, int y) const {
        if (mask_[y * kScreenWidth + x]) return false;
        return framebuffer().pixels[y][x] != border_;
    }

    void find(Seed seed) {
        std::vector<Seed> stack{seed};
        while (!stack.empty()) {
            Seed s = stack.back();
            stack.pop_back();
            if (open(s.x, s.y)) take_span(s, stack);
        }
    }

    void paint(const FillStyle& fill) const {
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x)
                if (mask_[y * kScreenWidth + x]) framebuffer().pixels[y][x] = fill_colour_at(x, y, fill);
    }

private:
    // Marks the open run of row s.y through s.x and queues the rows above and below it.
    void take_span(Seed s, std::vector<Seed>& stack) {
        int left = s.x, right = s.x;
        while (left > 0 && open(left - 1, s.y)) --left;
        while (right < kScreenWidth - 1 && open(right + 1, s.y)) ++right;
        std::fill(&mask_[s.y * kScreenWidth + left], &mask_[s.y * kScreenWidth + right] + 1, 1);
        for (int dy : {-1, 1}) {
            int y = s.y + dy;
            if (y < 0 || y >= kScreenHeight) continue;
            queue_runs(left, right, y, stack);
        }
    }

    // One seed for each open run of row y between left and right.
    void queue_runs(int left, int right, int y, std::vector<Seed>& stack) const {
        bool in_run = false;
        for (int x = left; x <= right; ++x) {
            bool o = open(x, y);
            if (o && !in_run) stack.push_back({x, y});
            in_run = o;
        }
    }

    uint8_t border_;
    std::vector<uint8_t> mask_;
};

}  // namespace

void raster_bar(int left, int top, int right, int bottom, const FillStyle& fill) {
    if (top > bottom) std::swap(top, bottom);
    int64_t first = std::max(top, 0);
    int64_t last = std::min(bottom, kScreenHeight - 1);
    for (int64_t y = first; y <= last; ++y) fb_fill_span(left, right, y, fill);
}

void raster_flood_fill(int x, int y, int border, const FillStyle& fill) {
    if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return;
    Region region(border);
    if (!region.open(x, y)) return;
    region.find({x, y});
    region.paint(fill);
}

}  // namespace platform
