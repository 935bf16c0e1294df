// raster_line: straight lines and rectangle outlines.
//
// A general line is Bresenham's: one pixel per step of the major axis, the
// minor coordinate the nearest to the true line (halves round away from the
// start). The endpoints are ordered along the major axis first, so a line
// and its reverse are the same pixels. Clipping never moves an end point: the
// walk starts at the first on-screen step with the error term it would have
// had there, so a clipped line keeps its exact slope.
// Limitations: one pixel wide, solid, copy mode.
#include <algorithm>
#include <cstdlib>

#include "platform/picture/framebuffer.h"

namespace platform {
namespace {

// A line seen along its major axis u (from u1 to u2, u1 < u2) with the minor
// axis v moving by sv at most once a step.
struct Walk {
    int64_t u1, v1, du, dv, sv;
    int64_t umax, vmax;
    bool u_is_x;
};

void plot(const Walk& w, int64_t u, int64_t v, int colour) {
    if (v < 0 || v > w.vmax) return;
    if (w.u_is_x)
        fb_put(u, v, colour);
    else
        fb_put(v, u, colour);
}

void walk_line(const Walk& w, int colour) {
    int64_t first = std::max<int64_t>(0, -w.u1);
    int64_t last = std::min(w.du, w.umax - w.u1);
    if (first > last) return;
    // minor offset at step i: floor((2 i dv + du) / (2 du)); 2 i dv may pass 2^63
    const int64_t den = 2 * w.du;
    __int128 num = static_cast<__int128>(2) * first * w.dv + w.du;
    int64_t k = static_cast<int64_t>(num / den);
    int64_t rem = static_cast<int64_t>(num % den);
    for (int64_t i = first; i <= last; ++i) {
        plot(w, w.u1 + i, w.v1 + w.sv * k, colour);
        rem += 2 * w.dv;
        if (rem >= den) {
            rem -= den;
            ++k;
        }
    }
}

Walk make_walk(int64_t u1, int64_t v1, int64_t u2, int64_t v2, bool u_is_x) {
    if (u2 < u1) {
        std::swap(u1, u2);
        std::swap(v1, v2);
    }
    Walk w{};
    w.u1 = u1;
    w.v1 = v1;
    w.du = u2 - u1;
    w.dv = v2 >= v1 ? v2 - v1 : v1 - v2;
    w.sv = v2 >= v1 ? 1 : -1;
    w.u_is_x = u_is_x;
    w.umax = (u_is_x ? kScreenWidth : kScreenHeight) - 1;
    w.vmax = (u_is_x ? kScreenHeight : kScreenWidth) - 1;
    return w;
}

}  // namespace

void raster_line(int x1, int y1, int x2, int y2, int colour) {
    if (y1 == y2) return fb_hspan(x1, x2, y1, colour);
    if (x1 == x2) return fb_vspan(x1, y1, y2, colour);
    int64_t dx = std::llabs(static_cast<int64_t>(x2) - x1);
    int64_t dy = std::llabs(static_cast<int64_t>(y2) - y1);
    if (dx >= dy)
        walk_line(make_walk(x1, y1, x2, y2, true), colour);
    else
        walk_line(make_walk(y1, x1, y2, x2, false), colour);
}

void raster_rectangle(int left, int top, int right, int bottom, int colour) {
    fb_hspan(left, right, top, colour);
    fb_hspan(left, right, bottom, colour);
    fb_vspan(left, top, bottom, colour);
    fb_vspan(right, top, bottom, colour);
}

}  // namespace platform
