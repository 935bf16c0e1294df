// ellipse_stamp: the outlines of small ellipses, computed once and kept, so
// that drawing one again costs a store a pixel (the game draws 1131 circles
// of one radius a picture, the widgets a few radii over and over).
//
// A stamp holds exactly the pixels of the midpoint outline (ellipse_outline.h),
// each once, with their angles, and the half widths of the filled ellipse's
// rows.
// Limitations: radii up to kStampMaxRadius; a few stamps kept, the oldest
// replaced first; one thread.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

constexpr int kStampMaxRadius = 511;

struct StampPoint {
    int16_t dx, dy;  // offset from the centre, screen y down
};

struct EllipseStamp {
    int rx, ry;
    std::vector<StampPoint> points;   // each pixel once, row by row, left to right
    std::vector<int32_t> offsets;     // dy * kScreenWidth + dx of the same pixels: for a stamp wholly on screen
    std::vector<double> angles;       // offset_angle of each of the points (arcs)
    std::vector<int32_t> half_widths; // Outline::rightmost of rows 0..ry; empty for a segment
};

const EllipseStamp* ellipse_stamp(int rx, int ry);  // nullptr for a radius below 0 or above kStampMaxRadius

}  // namespace platform
