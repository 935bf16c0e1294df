// changed_areas: tiles compared row by row, runs of changed tiles made into
// rectangles that grow downwards while the run below spans the same tiles.
#include "platform/video/desktop/changed_areas.h"

#include <algorithm>
#include <cstring>

namespace platform::video {
namespace {

constexpr int kColumns = kScreenWidth / kTileWidth;
constexpr int kRows = kScreenHeight / kTileHeight;

bool tile_changed(const FrameBuffer& before, const FrameBuffer& after, int column, int row) {
    int x = column * kTileWidth;
    for (int y = row * kTileHeight; y < (row + 1) * kTileHeight; ++y)
        if (std::memcmp(&before.pixels[y][x], &after.pixels[y][x], kTileWidth) != 0) return true;
    return false;
}

// A run of changed tiles of one tile row, in tiles.
struct Run {
    int first, last;
};

std::vector<Run> changed_runs(const FrameBuffer& before, const FrameBuffer& after, int row) {
    std::vector<Run> runs;
    for (int column = 0; column < kColumns; ++column) {
        if (!tile_changed(before, after, column, row)) continue;
        if (!runs.empty() && runs.back().last == column - 1) runs.back().last = column;
        else runs.push_back({column, column});
    }
    return runs;
}

Rect bounds(const std::vector<Rect>& areas) {
    int left = kScreenWidth, top = kScreenHeight, right = 0, bottom = 0;
    for (const Rect& r : areas) {
        left = std::min(left, r.x);
        top = std::min(top, r.y);
        right = std::max(right, r.x + r.w);
        bottom = std::max(bottom, r.y + r.h);
    }
    return Rect{left, top, right - left, bottom - top};
}

}  // namespace

std::vector<Rect> changed_areas(const FrameBuffer& before, const FrameBuffer& after) {
    std::vector<Rect> areas;
    std::vector<size_t> open;  // the areas that end on the row above, by index
    for (int row = 0; row < kRows; ++row) {
        std::vector<size_t> still_open;
        for (const Run& run : changed_runs(before, after, row)) {
            Rect wanted{run.first * kTileWidth, row * kTileHeight,
                        (run.last - run.first + 1) * kTileWidth, kTileHeight};
            auto above = std::find_if(open.begin(), open.end(), [&](size_t i) {
                return areas[i].x == wanted.x && areas[i].w == wanted.w;
            });
            if (above != open.end()) {
                areas[*above].h += kTileHeight;
                still_open.push_back(*above);
            } else {
                areas.push_back(wanted);
                still_open.push_back(areas.size() - 1);
            }
        }
        open = std::move(still_open);
    }
    if (areas.size() > size_t(kMostAreas)) return {bounds(areas)};
    return areas;
}

}  // namespace platform::video
