// ellipse_outline: the columns and rows of the midpoint outline in closed
// form: a square-root estimate, then exact integer tests around it.
// Limitations: radii up to 2^31 (128-bit tests beyond 2^14); angles other
// than multiples of 45 degrees in floating point.
#include "platform/picture/ellipse_outline.h"

#include <cmath>

namespace platform {
namespace {

using i128 = __int128;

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

int64_t column_top(const Outline& e, int64_t a) { return extent(e.rx, e.ry, a); }
int64_t row_end(const Outline& e, int64_t b) { return extent(e.ry, e.rx, b); }

// The flat part lasts while the slope at (a, top) is at most 1: ry^2 a <= rx^2 top.
int64_t flat_part_end(const Outline& e) {
    auto flat = [&](int64_t a) {
        return static_cast<i128>(e.ry) * e.ry * a <= static_cast<i128>(e.rx) * e.rx * column_top(e, a);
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

}  // namespace

Span Outline::column(int64_t a) const {
    int64_t hi = column_top(*this, a);
    if (a == a_end) return {hi, hi};
    return {std::min(hi, column_top(*this, a + 1) + 1), hi};
}

Span Outline::row(int64_t b) const {
    int64_t hi = row_end(*this, b);
    int64_t next = b == b_end ? a_end : row_end(*this, b + 1);
    return {std::min(hi, next + 1), hi};
}

// Above the steep part, the last flat column whose top reaches row b:
// 4 ry^2 a^2 < rx^2 (4 ry^2 - (2b - 1)^2).
int64_t Outline::rightmost(int64_t b) const {
    if (b <= b_end) return row_end(*this, b);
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

Outline make_outline(int64_t rx, int64_t ry) {
    Outline e{rx, ry, 0, 0};
    e.a_end = flat_part_end(e);
    e.b_end = column_top(e, e.a_end) - 1;
    return e;
}

double offset_angle(int64_t dx, int64_t dy) {
    int64_t up = -dy;
    if (up == 0) return dx >= 0 ? 0 : 180;
    if (dx == 0) return up > 0 ? 90 : 270;
    if (dx == up) return dx > 0 ? 45 : 225;
    if (dx == -up) return dx < 0 ? 135 : 315;
    double deg = std::atan2(static_cast<double>(up), static_cast<double>(dx)) * 180.0 / M_PI;
    return deg < 0 ? deg + 360 : deg;
}

}  // namespace platform
