// placement: the picture's place in the window and the mapping between
// window and screen pixels, in integers only.
//
// Window column c of an area w wide shows screen column
// floor((c + 1/2) * 640 / w): with a whole factor s that is c / s, each
// screen pixel an s x s block; scaled down, it is the pixel under the
// centre, so that a window half the size shows the odd lines (the grid's
// at y = 7) rather than losing them all.
#include "platform/video/desktop/placement.h"

#include <algorithm>

#include "platform/picture/framebuffer.h"

namespace platform::video {
namespace {

// Source index under the centre of destination index d, of `shown` pixels
// showing `size`.
int under_centre(int d, int shown, int size) {
    return int((2LL * d + 1) * size / (2LL * shown));
}

// The first destination index whose centre falls at or after source index
// i: the smallest d with (2d + 1) * size >= 2 * i * shown.
int first_showing(int i, int shown, int size) {
    long long need = 2LL * i * shown - size;  // (2d) * size >= need
    if (need <= 0) return 0;
    long long twice = 2LL * size;
    return int((need + twice - 1) / twice);
}

}  // namespace

Placement place_picture(int window_width, int window_height) {
    int w = std::max(window_width, 1), h = std::max(window_height, 1);
    int scale = std::min(w / kScreenWidth, h / kScreenHeight);
    int shown_w, shown_h;
    if (scale >= 1) {
        shown_w = kScreenWidth * scale;
        shown_h = kScreenHeight * scale;
    } else if (1LL * w * kScreenHeight <= 1LL * h * kScreenWidth) {  // the width limits
        shown_w = w;
        shown_h = std::max(1, int(1LL * w * kScreenHeight / kScreenWidth));
    } else {
        shown_h = h;
        shown_w = std::max(1, int(1LL * h * kScreenWidth / kScreenHeight));
    }
    return Placement{{(w - shown_w) / 2, (h - shown_h) / 2, shown_w, shown_h}};
}

int Placement::source_x(int column) const { return under_centre(column, area.w, kScreenWidth); }
int Placement::source_y(int row) const { return under_centre(row, area.h, kScreenHeight); }
int Placement::first_column(int x) const { return first_showing(x, area.w, kScreenWidth); }
int Placement::first_row(int y) const { return first_showing(y, area.h, kScreenHeight); }

Rect Placement::window_rect(const Rect& screen) const {
    int left = first_column(screen.x), right = first_column(screen.x + screen.w);
    int top = first_row(screen.y), bottom = first_row(screen.y + screen.h);
    return Rect{area.x + left, area.y + top, right - left, bottom - top};
}

int Placement::screen_x(int window_x) const {
    return source_x(std::clamp(window_x - area.x, 0, area.w - 1));
}

int Placement::screen_y(int window_y) const {
    return source_y(std::clamp(window_y - area.y, 0, area.h - 1));
}

}  // namespace platform::video
