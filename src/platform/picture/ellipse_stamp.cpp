// ellipse_stamp: a stamp is the whole outline visited once, centred on the
// origin with nothing clipped, sorted row by row. The stamps live in
// a small ring; the last one found is asked first, since drawings repeat.
#include "platform/picture/ellipse_stamp.h"

#include <algorithm>
#include <array>
#include <memory>

#include "platform/picture/ellipse_outline.h"
#include "platform/picture/framebuffer.h"

namespace platform {
namespace {

constexpr size_t kKept = 16;

int32_t offset_of(StampPoint p) { return p.dy * kScreenWidth + p.dx; }

std::unique_ptr<EllipseStamp> make_stamp(int rx, int ry) {
    auto s = std::make_unique<EllipseStamp>();
    s->rx = rx;
    s->ry = ry;
    const Window whole{{-rx, rx}, {-ry, ry}};
    visit_outline(0, 0, rx, ry, whole, [&](int64_t, int64_t, int64_t dx, int64_t dy) {
        s->points.push_back({static_cast<int16_t>(dx), static_cast<int16_t>(dy)});
    });
    // row by row, so memory order where the offsets are used (|dx| < kScreenWidth / 2)
    auto order = [](StampPoint p, StampPoint q) { return p.dy != q.dy ? p.dy < q.dy : p.dx < q.dx; };
    auto same = [](StampPoint p, StampPoint q) { return p.dy == q.dy && p.dx == q.dx; };
    std::sort(s->points.begin(), s->points.end(), order);
    s->points.erase(std::unique(s->points.begin(), s->points.end(), same), s->points.end());
    for (StampPoint p : s->points) {
        s->offsets.push_back(offset_of(p));
        s->angles.push_back(offset_angle(p.dx, p.dy));
    }
    if (rx > 0 && ry > 0) {
        const Outline e = make_outline(rx, ry);
        for (int b = 0; b <= ry; ++b) s->half_widths.push_back(static_cast<int32_t>(e.rightmost(b)));
    }
    return s;
}

struct Kept {
    std::array<std::unique_ptr<EllipseStamp>, kKept> ring;
    size_t last = 0;  // the one found last
    size_t next = 0;  // the one replaced next
};

Kept kept;  // made before main: the exit sequence may still draw

bool holds(const std::unique_ptr<EllipseStamp>& s, int rx, int ry) { return s && s->rx == rx && s->ry == ry; }

}  // namespace

const EllipseStamp* ellipse_stamp(int rx, int ry) {
    if (rx < 0 || ry < 0 || rx > kStampMaxRadius || ry > kStampMaxRadius) return nullptr;
    if (holds(kept.ring[kept.last], rx, ry)) return kept.ring[kept.last].get();
    for (size_t i = 0; i < kKept; ++i) {
        if (!holds(kept.ring[i], rx, ry)) continue;
        kept.last = i;
        return kept.ring[i].get();
    }
    kept.last = kept.next;
    kept.next = (kept.next + 1) % kKept;
    kept.ring[kept.last] = make_stamp(rx, ry);
    return kept.ring[kept.last].get();
}

}  // namespace platform
