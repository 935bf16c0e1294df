// surface_scaler: one window row at a time. A row is built from the screen
// columns its pixels show, and the window rows that show the same screen
// row are copies of it.
#include "platform/video/desktop/surface_scaler.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace platform::video {
namespace {

uint8_t* at(const Surface& s, int x, int y) {
    return s.pixels + std::ptrdiff_t(y) * s.pitch + std::ptrdiff_t(x) * s.bytes_per_pixel;
}

// The value's low bytes, where the machine keeps them.
template <int Bytes>
void put(uint8_t* to, uint32_t value) {
    if constexpr (std::endian::native == std::endian::little) std::memcpy(to, &value, Bytes);
    else std::memcpy(to, reinterpret_cast<const uint8_t*>(&value) + 4 - Bytes, Bytes);
}

void put(uint8_t* to, uint32_t value, int bytes) {
    switch (bytes) {
        case 1: put<1>(to, value); break;
        case 2: put<2>(to, value); break;
        case 3: put<3>(to, value); break;
        default: put<4>(to, value); break;
    }
}

// One window row showing one screen row.
template <int Bytes>
void write_row(uint8_t* to, const uint8_t* row, const std::vector<int>& columns, const Colours& colours) {
    for (int column : columns) {
        put<Bytes>(to, colours[row[column] & 15]);
        to += Bytes;
    }
}

void write_row(const Surface& s, uint8_t* to, const uint8_t* row, const std::vector<int>& columns,
               const Colours& colours) {
    switch (s.bytes_per_pixel) {
        case 1: write_row<1>(to, row, columns, colours); break;
        case 2: write_row<2>(to, row, columns, colours); break;
        case 3: write_row<3>(to, row, columns, colours); break;
        default: write_row<4>(to, row, columns, colours); break;
    }
}

void fill(const Surface& s, const Rect& r, uint32_t value) {
    int left = std::max(r.x, 0), right = std::min(r.x + r.w, s.width);
    int top = std::max(r.y, 0), bottom = std::min(r.y + r.h, s.height);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) put(at(s, x, y), value, s.bytes_per_pixel);
}

}  // namespace

void draw_border(const Surface& surface, const Placement& place, uint32_t black) {
    const Rect& a = place.area;
    fill(surface, {0, 0, surface.width, a.y}, black);
    fill(surface, {0, a.y + a.h, surface.width, surface.height - a.y - a.h}, black);
    fill(surface, {0, a.y, a.x, a.h}, black);
    fill(surface, {a.x + a.w, a.y, surface.width - a.x - a.w, a.h}, black);
}

void draw_picture(const Surface& surface, const Placement& place, const Colours& colours,
                  const FrameBuffer& picture, const Rect& screen) {
    Rect window = place.window_rect(screen);
    int left = std::max(window.x, 0), right = std::min(window.x + window.w, surface.width);
    int top = std::max(window.y, 0), bottom = std::min(window.y + window.h, surface.height);
    if (left >= right || top >= bottom) return;
    size_t row_bytes = size_t(right - left) * size_t(surface.bytes_per_pixel);
    std::vector<int> columns(size_t(right - left));  // the screen column each window column shows
    for (int x = left; x < right; ++x) columns[size_t(x - left)] = place.source_x(x - place.area.x);
    int drawn_source = -1;  // the screen row the last window row drawn shows
    for (int y = top; y < bottom; ++y) {
        int source = place.source_y(y - place.area.y);
        if (source == drawn_source) {
            std::memcpy(at(surface, left, y), at(surface, left, y - 1), row_bytes);
            continue;
        }
        write_row(surface, at(surface, left, y), picture.pixels[source], columns, colours);
        drawn_source = source;
    }
}

}  // namespace platform::video
