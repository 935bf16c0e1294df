// raster_ellipse: circles, arcs and filled ellipses from one midpoint outline
// (ellipse_outline.h). Small radii are drawn from their kept stamp
// (ellipse_stamp.h): a store a pixel where the shape lies wholly on the
// screen, a test a pixel where it crosses an edge. Larger ones visit the
// outline through the screen's window, so the work stays bounded by what
// the screen shows whatever the radii; both give the same pixels.
// Limitations: negative radii draw nothing; arc boundaries other than
// multiples of 45 degrees are decided in floating point.
#include "platform/picture/ellipse_outline.h"
#include "platform/picture/ellipse_stamp.h"
#include "platform/picture/framebuffer.h"

namespace platform {
namespace {

constexpr Window kScreen{{0, kScreenWidth - 1}, {0, kScreenHeight - 1}};

bool wholly_on_screen(int64_t cx, int64_t cy, int64_t rx, int64_t ry) {
    return cx - rx >= kScreen.x.lo && cx + rx <= kScreen.x.hi && cy - ry >= kScreen.y.lo &&
           cy + ry <= kScreen.y.hi;
}

void stamp_outline(const EllipseStamp& s, int cx, int cy, int colour) {
    if (!wholly_on_screen(cx, cy, s.rx, s.ry)) {
        for (StampPoint p : s.points) fb_put(int64_t{cx} + p.dx, int64_t{cy} + p.dy, colour);
        return;
    }
    // the frame buffer's bytes, row after row
    uint8_t* centre = reinterpret_cast<uint8_t*>(&framebuffer()) + cy * kScreenWidth + cx;
    const auto c = static_cast<uint8_t>(colour & 15);
    for (int32_t offset : s.offsets) centre[offset] = c;
}

int64_t floor_mod_360(int64_t angle) { return ((angle % 360) + 360) % 360; }

// The pixels of the circle an arc keeps: those whose angle lies from start
// to end (end >= start, at most a turn past it), and the centre of a zero radius.
struct ArcAngles {
    int64_t start, end;

    bool keeps(int64_t dx, int64_t dy, double angle) const {
        if (dx == 0 && dy == 0) return true;
        return (angle >= start && angle <= end) || (angle + 360 >= start && angle + 360 <= end);
    }
};

ArcAngles arc_angles(int stangle, int endangle) {
    int64_t start = floor_mod_360(stangle);
    int64_t end = floor_mod_360(endangle);
    if (end < start || (end == start && endangle != stangle)) end += 360;
    return {start, end};
}

// The inside of the ellipse, row by row, one pixel short of its outline on
// each side; rightmost(b) is the outline's rightmost pixel of row b.
template <class Rightmost>
void fill_inside(int cx, int cy, int ry, const FillStyle& fill, Rightmost rightmost) {
    for (int sy : {1, -1}) {
        Span rows = intersect(visible_offsets(cy, sy, kScreen.y), {0, ry});
        for (int64_t b = rows.lo; b <= rows.hi; ++b) {
            int64_t m = rightmost(b);
            if (m >= 1) fb_fill_span(cx - m + 1, cx + m - 1, cy + sy * b, fill);
        }
    }
}

}  // namespace

void raster_ellipse(int cx, int cy, int rx, int ry, int colour) {
    if (const EllipseStamp* s = ellipse_stamp(rx, ry)) return stamp_outline(*s, cx, cy, colour);
    visit_outline(cx, cy, rx, ry, kScreen, [&](int64_t x, int64_t y, int64_t, int64_t) { fb_put(x, y, colour); });
}

void raster_arc(int cx, int cy, int stangle, int endangle, int r, int colour) {
    const ArcAngles angles = arc_angles(stangle, endangle);
    if (const EllipseStamp* s = ellipse_stamp(r, r)) {
        for (size_t i = 0; i < s->points.size(); ++i) {
            const StampPoint p = s->points[i];
            if (angles.keeps(p.dx, p.dy, s->angles[i])) fb_put(int64_t{cx} + p.dx, int64_t{cy} + p.dy, colour);
        }
        return;
    }
    visit_outline(cx, cy, r, r, kScreen, [&](int64_t x, int64_t y, int64_t dx, int64_t dy) {
        if (angles.keeps(dx, dy, offset_angle(dx, dy))) fb_put(x, y, colour);
    });
}

void raster_fill_ellipse(int cx, int cy, int rx, int ry, const FillStyle& fill, int colour) {
    if (rx < 0 || ry < 0) return;
    if (rx > 0 && ry > 0) {
        if (const EllipseStamp* s = ellipse_stamp(rx, ry)) {
            fill_inside(cx, cy, ry, fill, [&](int64_t b) { return s->half_widths[b]; });
        } else {
            const Outline e = make_outline(rx, ry);
            fill_inside(cx, cy, ry, fill, [&](int64_t b) { return e.rightmost(b); });
        }
    }
    raster_ellipse(cx, cy, rx, ry, colour);
}

}  // namespace platform
