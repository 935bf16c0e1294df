// ellipse_outline: the midpoint outline of an ellipse, as offsets from its centre.
//
// In the first quadrant (offsets a to the right, b away from the centre) the
// outline has two parts, as in the midpoint algorithm: where it is flatter
// than 45 degrees, one pixel a column, the row whose midpoint (a, b - 1/2)
// lies inside; where it is steeper, one pixel a row, the column whose
// midpoint (a - 1/2, b) lies inside. Each column (row) also runs down to one
// past its neighbour's pixel, so the outline is 8-connected whatever the
// radii. Everything is computed in closed form, column by column and row by
// row, so only what a window shows is ever visited, whatever the radii;
// rx == ry gives exactly the circle. The other quadrants are mirrors, and a
// zero radius flattens the ellipse to a segment through the centre.
// Limitations: negative radii have no outline.
#pragma once

#include <algorithm>
#include <cstdint>

namespace platform {

struct Span {
    int64_t lo, hi;  // ends included; empty when lo > hi
};

inline Span intersect(Span s, Span t) { return {std::max(s.lo, t.lo), std::min(s.hi, t.hi)}; }

struct Window {
    Span x, y;  // the pixels that may be visited, ends included
};

// Offsets t that put centre + sign * t inside axis; the mirror (sign -1)
// never takes t = 0, which belongs to the sign +1 side.
inline Span visible_offsets(int64_t centre, int sign, Span axis) {
    if (sign > 0) return {std::max<int64_t>(0, axis.lo - centre), axis.hi - centre};
    return {std::max<int64_t>(1, centre - axis.hi), centre - axis.lo};
}

// The first quadrant of the outline of radii rx, ry >= 1.
struct Outline {
    int64_t rx, ry;
    int64_t a_end;  // last column of the flat part
    int64_t b_end;  // last row of the steep part (it ends just below the flat part)

    Span column(int64_t a) const;     // rows b of column a in the flat part
    Span row(int64_t b) const;        // columns a of row b in the steep part
    int64_t rightmost(int64_t b) const;  // rightmost outline pixel of row b (0 <= b <= ry)
};

Outline make_outline(int64_t rx, int64_t ry);  // rx, ry >= 1

// Angle of the offset (dx, dy) in degrees counter-clockwise from +x, screen y
// pointing down, in [0, 360); exact on the axes and the diagonals.
double offset_angle(int64_t dx, int64_t dy);

// Calls f(x, y, dx, dy) for every pixel of the outline centred on (cx, cy)
// that lies in w (a pixel where the two parts meet may come twice).
template <class F>
void visit_outline(int64_t cx, int64_t cy, int64_t rx, int64_t ry, const Window& w, F&& f) {
    if (rx < 0 || ry < 0) return;
    if (rx == 0 || ry == 0) {
        Span xs = intersect({cx - rx, cx + rx}, w.x);
        Span ys = intersect({cy - ry, cy + ry}, w.y);
        for (int64_t y = ys.lo; y <= ys.hi; ++y)
            for (int64_t x = xs.lo; x <= xs.hi; ++x) f(x, y, x - cx, y - cy);
        return;
    }
    const Outline e = make_outline(rx, ry);
    for (int sx : {1, -1}) {
        Span cols = intersect(visible_offsets(cx, sx, w.x), {0, e.a_end});
        for (int64_t a = cols.lo; a <= cols.hi; ++a) {
            Span run = e.column(a);
            for (int sy : {1, -1}) {
                Span rows = intersect(visible_offsets(cy, sy, w.y), run);
                for (int64_t b = rows.lo; b <= rows.hi; ++b) f(cx + sx * a, cy + sy * b, sx * a, sy * b);
            }
        }
    }
    for (int sy : {1, -1}) {
        Span rows = intersect(visible_offsets(cy, sy, w.y), {0, e.b_end});
        for (int64_t b = rows.lo; b <= rows.hi; ++b) {
            Span run = e.row(b);
            for (int sx : {1, -1}) {
                Span cols = intersect(visible_offsets(cx, sx, w.x), run);
                for (int64_t a = cols.lo; a <= cols.hi; ++a) f(cx + sx * a, cy + sy * b, sx * a, sy * b);
            }
        }
    }
}

}  // namespace platform
