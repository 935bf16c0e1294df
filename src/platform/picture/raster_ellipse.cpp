// raster_ellipse: circles, arcs and filled ellipses from one midpoint outline.
//
// In the first quadrant (offsets a to the right, b away from the centre) the
// outline has two parts, as in the midpoint algorithm: where it is flatter
// than 45 degrees, one pixel a column, the row whose midpoint (a, b - 1/2)
// lies inside; where it is steeper, one pixel a row, the column whose
// midpoint (a - 1/2, b) lies inside. Each column (row) also runs down to one
// past its neighbour's pixel, so the outline is 8-connected whatever the
// radii. Everything is computed in closed form, column by column and row by
// row, so only what the screen can show is ever visited, whatever the
// radii; rx == ry gives exactly the circle. The other quadrants are mirrors.
// Limitations: negative radii draw nothing; arc boundaries other than
// multiples of 45 degrees are decided in floating point.
#include <algorithm>
#include <cmath>

#include "platform/picture/framebuffer.h"

namespace platform {
namespace {

using i128 = __int128;

constexpr int64_t kMaxX = kScreenWidth - 1;
constexpr int64_t kMaxY = kScreenHeight - 1;

struct Span {
    int64_t lo, hi;  // offsets, ends included; empty when lo > hi
};

Span intersect(Span s, Span t) { return {std::max(s.lo, t.lo), std::min(s.hi, t.hi)}; }

// Offsets t that put centre + sign * t on the screen axis 0..max; the mirror
// (sign -1) never takes t = 0, which belongs to the sign +1 side.
Span visible_offsets(int64_t centre, int sign, int64_t max) {
    if (sign > 0) return {std::max<int64_t>(0, -centre), max - centre};
    return {std::max<int64_t>(1, centre - max), centre};
}

// Largest d in 1..q whose midpoint (c, d - 1/2) lies inside the ellipse of
// radius p along c and q along d, or 0; needs 0 <= c <= p and p, q >= 1.
// Int is wide enough for 4 q^2 p^2: 64 bits for the radii of ordinary shapes
// (the fast path every widget and grid cell takes), 128 bits beyond.
template <class Int, class Real>
int64_t extent_in(int64_t p, int64_t q, int64_t c) {
    const Int p2 = static_cast<Int>(p) * p;
    const Int k = 4 * static_cast<Int>(q) * q * (p2 - static_cast<Int>(c) * c);
    auto inside = [&](int64_t d) {
        Int t = 2 * static_cast<Int>(d) - 1;
        return t * t * p2 < k;
    };
    Real estimate = (std::sqrt(static_cast<Real>(k)) / p + 1) / 2;
    int64_t d = std::clamp<int64_t>(static_cast<int64_t>(estimate), 1, q);
    while (d < q && inside(d + 1)) ++d;
    while (d > 1 && !inside(d)) --d;
    return inside(d) ? d : 0;
}

constexpr int64_t kSmallRadius = 1 << 14;

int64_t extent(int64_t p, int64_t q, int64_t c) {
    if (p < kSmallRadius && q < kSmallRadius) return extent_in<int64_t, double>(p, q, c);
    return extent_in<i128, long double>(p, q, c);
}

struct Outline {
    int64_t cx, cy, rx, ry;
    int64_t a_end;  // last column of the flat part
    int64_t b_end;  // last row of the steep part (it ends just below the flat part)

    int64_t column_top(int64_t a) const { return extent(rx, ry, a); }
    int64_t row_end(int64_t b) const { return extent(ry, rx, b); }

    // Rows b of column a in the flat part.
    Span column(int64_t a) const {
        int64_t hi = column_top(a);
        if (a == a_end) return {hi, hi};
        return {std::min(hi, column_top(a + 1) + 1), hi};
    }
    // Columns a of row b in the steep part.
    Span row(int64_t b) const {
        int64_t hi = row_end(b);
        int64_t next = b == b_end ? a_end : row_end(b + 1);
        return {std::min(hi, next + 1), hi};
    }
    // Rightmost outline pixel of row b (0 <= b <= ry).
    int64_t rightmost(int64_t b) const;
};

// The flat part lasts while the slope at (a, top) is at most 1: ry^2 a <= rx^2 top.
int64_t flat_part_end(const Outline& e) {
    auto flat = [&](int64_t a) {
        return static_cast<i128>(e.ry) * e.ry * a <= static_cast<i128>(e.rx) * e.rx * e.column_top(a);
    };
    int64_t lo = 0, hi = e.rx;
    while (lo < hi) {
        int64_t mid = lo + (hi - lo + 1) / 2;
        if (flat(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

// Above the steep part, the last flat column whose top reaches row b:
// 4 ry^2 a^2 < rx^2 (4 ry^2 - (2b - 1)^2).
int64_t Outline::rightmost(int64_t b) const {
    if (b <= b_end) return row_end(b);
    const i128 four_ry2 = 4 * static_cast<i128>(ry) * ry;
    const i128 t = 2 * static_cast<i128>(b) - 1;
    const i128 bound = static_cast<i128>(rx) * rx * (four_ry2 - t * t);
    auto reaches = [&](int64_t a) { return four_ry2 * a * a < bound; };
    long double estimate = std::sqrt(static_cast<long double>(bound) / static_cast<long double>(four_ry2));
    int64_t a = std::clamp<int64_t>(static_cast<int64_t>(estimate), 0, a_end);
    while (a < a_end && reaches(a + 1)) ++a;
    while (a > 0 && !reaches(a)) --a;
    return a;
}

Outline make_outline(int64_t cx, int64_t cy, int64_t rx, int64_t ry) {
    Outline e{cx, cy, rx, ry, 0, 0};
    e.a_end = flat_part_end(e);
    e.b_end = e.column_top(e.a_end) - 1;
    return e;
}

// Calls f(x, y, dx, dy) once for every on-screen pixel of the outline.
template <class F>
void visit_quadrants(const Outline& e, F&& f) {
    for (int sx : {1, -1}) {
        Span cols = intersect(visible_offsets(e.cx, sx, kMaxX), {0, e.a_end});
        for (int64_t a = cols.lo; a <= cols.hi; ++a) {
            Span run = e.column(a);
            for (int sy : {1, -1}) {
                Span rows = intersect(visible_offsets(e.cy, sy, kMaxY), run);
                for (int64_t b = rows.lo; b <= rows.hi; ++b) f(e.cx + sx * a, e.cy + sy * b, sx * a, sy * b);
            }
        }
    }
    for (int sy : {1, -1}) {
        Span rows = intersect(visible_offsets(e.cy, sy, kMaxY), {0, e.b_end});
        for (int64_t b = rows.lo; b <= rows.hi; ++b) {
            Span run = e.row(b);
            for (int sx : {1, -1}) {
                Span cols = intersect(visible_offsets(e.cx, sx, kMaxX), run);
                for (int64_t a = cols.lo; a <= cols.hi; ++a) f(e.cx + sx * a, e.cy + sy * b, sx * a, sy * b);
            }
        }
    }
}

// A zero radius flattens the ellipse to a segment through the centre.
template <class F>
void visit_segment(int64_t cx, int64_t cy, int64_t rx, int64_t ry, F&& f) {
    Span xs = intersect({cx - rx, cx + rx}, {0, kMaxX});
    Span ys = intersect({cy - ry, cy + ry}, {0, kMaxY});
    for (int64_t y = ys.lo; y <= ys.hi; ++y)
        for (int64_t x = xs.lo; x <= xs.hi; ++x) f(x, y, x - cx, y - cy);
}

template <class F>
void visit_outline(int cx, int cy, int rx, int ry, F&& f) {
    if (rx < 0 || ry < 0) return;
    if (rx == 0 || ry == 0) return visit_segment(cx, cy, rx, ry, f);
    visit_quadrants(make_outline(cx, cy, rx, ry), f);
}

// Angle of the offset (dx, dy) in degrees counter-clockwise from +x, screen y
// pointing down; exact on the axes and the diagonals.
double angle_of(int64_t dx, int64_t dy) {
    int64_t up = -dy;
    if (up == 0) return dx >= 0 ? 0 : 180;
    if (dx == 0) return up > 0 ? 90 : 270;
    if (dx == up) return dx > 0 ? 45 : 225;
    if (dx == -up) return dx < 0 ? 135 : 315;
    double deg = std::atan2(static_cast<double>(up), static_cast<double>(dx)) * 180.0 / M_PI;
    return deg < 0 ? deg + 360 : deg;
}

int64_t floor_mod_360(int64_t angle) { return ((angle % 360) + 360) % 360; }

}  // namespace

void raster_ellipse(int cx, int cy, int rx, int ry, int colour) {
    visit_outline(cx, cy, rx, ry, [&](int64_t x, int64_t y, int64_t, int64_t) { fb_put(x, y, colour); });
}

void raster_arc(int cx, int cy, int stangle, int endangle, int r, int colour) {
    int64_t start = floor_mod_360(stangle);
    int64_t end = floor_mod_360(endangle);
    if (end < start || (end == start && endangle != stangle)) end += 360;
    visit_outline(cx, cy, r, r, [&](int64_t x, int64_t y, int64_t dx, int64_t dy) {
        if (dx == 0 && dy == 0) return fb_put(x, y, colour);
        double a = angle_of(dx, dy);
        if ((a >= start && a <= end) || (a + 360 >= start && a + 360 <= end)) fb_put(x, y, colour);
    });
}

void raster_fill_ellipse(int cx, int cy, int rx, int ry, const FillStyle& fill, int colour) {
    if (rx < 0 || ry < 0) return;
    if (rx > 0 && ry > 0) {
        Outline e = make_outline(cx, cy, rx, ry);
        for (int sy : {1, -1}) {
            Span rows = intersect(visible_offsets(e.cy, sy, kMaxY), {0, e.ry});
            for (int64_t b = rows.lo; b <= rows.hi; ++b) {
                int64_t m = e.rightmost(b);
                if (m >= 1) fb_fill_span(e.cx - m + 1, e.cx + m - 1, e.cy + sy * b, fill);
            }
        }
    }
    raster_ellipse(cx, cy, rx, ry, colour);
}

}  // namespace platform
