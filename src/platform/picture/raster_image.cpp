// raster_image: saved screen areas.
//
// Layout: width and height in pixels (uint16_t each, little-endian), then the
// rows top to bottom, two pixels a byte with the left one in the high nibble,
// each row padded to a whole byte. An area whose saved form would pass 65535
// bytes, or whose width or height the header cannot hold, has size 0 and is
// saved as an empty image (width and height 0), which putimage ignores.
// Limitations: putimage trusts the header to describe the buffer it heads.
#include <algorithm>
#include <cstring>

#include "platform/picture/framebuffer.h"

namespace platform {
namespace {

constexpr int64_t kMaxImageBytes = 65535;

struct Area {
    int64_t left, top, width, height;
};

Area area_of(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    return {left, top, int64_t{right} - left + 1, int64_t{bottom} - top + 1};
}

int64_t row_bytes(int64_t width) { return (width + 1) / 2; }

int64_t saved_size(const Area& a) {
    if (a.width > 0xFFFF || a.height > 0xFFFF) return 0;
    int64_t size = 4 + a.height * row_bytes(a.width);
    return size > kMaxImageBytes ? 0 : size;
}

void put_u16(uint8_t* p, int64_t v) {
    p[0] = static_cast<uint8_t>(v & 0xFF);
    p[1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

int64_t get_u16(const uint8_t* p) { return p[0] | (p[1] << 8); }

uint8_t combine(uint8_t dst, uint8_t src, int op) {
    switch (op) {
    case kRasterXor: return dst ^ src;
    case kRasterOr: return dst | src;
    case kRasterAnd: return dst & src;
    case kRasterNot: return ~src & 15;
    default: return src;
    }
}

uint8_t nibble(const uint8_t* row, int64_t i) { return (i & 1) ? row[i / 2] & 15 : row[i / 2] >> 4; }

}  // namespace

uint16_t raster_image_size(int left, int top, int right, int bottom) {
    return static_cast<uint16_t>(saved_size(area_of(left, top, right, bottom)));
}

void raster_get_image(int left, int top, int right, int bottom, void* bitmap) {
    if (!bitmap) return;
    auto* out = static_cast<uint8_t*>(bitmap);
    Area a = area_of(left, top, right, bottom);
    if (saved_size(a) == 0) {
        put_u16(out, 0);
        put_u16(out + 2, 0);
        return;
    }
    put_u16(out, a.width);
    put_u16(out + 2, a.height);
    uint8_t* row = out + 4;
    const int64_t stride = row_bytes(a.width);
    for (int64_t j = 0; j < a.height; ++j, row += stride) {
        std::memset(row, 0, static_cast<size_t>(stride));
        for (int64_t i = 0; i < a.width; ++i) {
            uint8_t c = fb_get(a.left + i, a.top + j);
            row[i / 2] |= (i & 1) ? c : static_cast<uint8_t>(c << 4);
        }
    }
}

void raster_put_image(int left, int top, const void* bitmap, int op) {
    if (!bitmap) return;
    const auto* in = static_cast<const uint8_t*>(bitmap);
    const int64_t width = get_u16(in), height = get_u16(in + 2);
    const int64_t stride = row_bytes(width);
    const int64_t j_first = std::max<int64_t>(0, -int64_t{top});
    const int64_t j_last = std::min<int64_t>(height - 1, kScreenHeight - 1 - int64_t{top});
    const int64_t i_first = std::max<int64_t>(0, -int64_t{left});
    const int64_t i_last = std::min<int64_t>(width - 1, kScreenWidth - 1 - int64_t{left});
    for (int64_t j = j_first; j <= j_last; ++j) {
        const uint8_t* row = in + 4 + j * stride;
        uint8_t* dst = framebuffer().pixels[top + j];
        for (int64_t i = i_first; i <= i_last; ++i) {
            uint8_t& d = dst[left + i];
            d = combine(d, nibble(row, i), op);
        }
    }
}

}  // namespace platform
