// zones: a point and a rectangle of the 640 x 480 screen, in which the
// applications' layouts (their disposition.h) give where things stand.
#pragma once

#include <cstdint>

namespace commun {

struct Point {
    int16_t x, y;
};
struct Rect {
    int16_t x1, y1, x2, y2;  // edges included
};

}  // namespace commun
