// terminal_pixels: layout, change tracking and pieces of the pixel picture.
#include "platform/video/terminal/pixels.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/video/terminal/kitty.h"
#include "platform/video/terminal/sixel.h"

namespace platform::video {
namespace {

constexpr int W = kScreenWidth, H = kScreenHeight;
constexpr int kBridgedCells = 8;  // clean cells a sixel piece spans between changed ones

// row and column count from 0 while the cursor sequence counts from 1, hence the + 1: row 0,
// column 0 is written as 1;1.
void append_move(std::string& out, int row, int column) {
    char text[32];
    int n = std::snprintf(text, sizeof text, "\x1b[%d;%dH", row + 1, column + 1);
    if (n > 0) out.append(text, static_cast<std::size_t>(n));
}

// Rounds up, for a of 0 or more and b above 0: 17 over 8 gives 3, 16 over 8 gives 2.
int ceil_div(int64_t a, int64_t b) {
    return static_cast<int>((a + b - 1) / b);
}

}  // namespace

namespace {

constexpr int kSixelBand = 6;

// The picture enlarged scale times, or reduced by divisor, centred.
void place(int64_t across, int64_t down, int scale, int divisor, PixelLayout& l) {
    l.scale = scale, l.divisor = divisor;
    l.width = divisor > 1 ? W / divisor : W * scale;
    l.height = divisor > 1 ? H / divisor : H * scale;
    // The free space is halved, so an odd pixel left over ends up on the right or at the bottom.
    l.left = static_cast<int>((across - l.width) / 2);
    l.top = static_cast<int>((down - l.height) / 2);
    // The first cell rounds down and the end rounds up, so cells the picture covers only in part
    // are counted too. With left 13, width 30 and cells 8 wide, 13 / 8 gives 1 and 43 / 8 rounds
    // up to 6: columns 1 to 5.
    l.first_column = l.left / l.cell_width;
    l.end_column = ceil_div(l.left + l.width, l.cell_width);
    l.first_row = l.top / l.cell_height;
    l.end_row = ceil_div(l.top + l.height, l.cell_height);
}

// Measures the whole cells and bands, not the picture itself: 5 rows of cells 16 high are 80
// pixels, which take 14 bands, so 84 is compared with the limit. A limit of 0 or less on one axis
// leaves that axis free.
bool within(const PixelLayout& l, ImageLimit limit) {
    int64_t width = int64_t{l.end_column - l.first_column} * l.cell_width;
    int64_t height = int64_t{ceil_div(int64_t{l.end_row - l.first_row} * l.cell_height,
                                      kSixelBand)} * kSixelBand;
    return (limit.width <= 0 || width <= limit.width) &&
           (limit.height <= 0 || height <= limit.height);
}

}  // namespace

// Tries the factors from the largest picture to the smallest and stops at the first that passes
// within(). Refused arguments leave l as it was, but a false at the end leaves it overwritten, so
// l is meaningful only after true.
bool fit_pixels(int columns, int rows, int cell_width, int cell_height, int spare_rows,
                PixelLayout& l, ImageLimit limit) {
    if (cell_width < kMinCell || cell_width > kMaxCell || cell_height < kMinCell ||
        cell_height > kMaxCell || columns < 1 || rows <= spare_rows)
        return false;
    l = PixelLayout{};
    l.columns = columns, l.rows = rows;
    l.cell_width = cell_width, l.cell_height = cell_height;
    int64_t across = int64_t{columns} * cell_width;
    int64_t down = int64_t{rows - spare_rows} * cell_height;
    // 0 when the picture does not fit at full size on one of the axes; the loop below then does
    // not run and reduction starts.
    int largest = static_cast<int>(std::min<int64_t>({across / W, down / H, kMaxScale}));
    for (int scale = largest; scale >= 1; --scale) {
        place(across, down, scale, 1, l);
        if (within(l, limit)) return true;
    }
    // Starts at 2, as divisor 1 is the same as scale 1. Rounding up makes W / divisor no wider
    // than the space: 100 pixels across for a W of 250 need 3, not 2. The checks above keep across
    // and down from being 0.
    int smallest = std::max({2, ceil_div(W, across), ceil_div(H, down)});
    for (int divisor = smallest; divisor <= kMaxDivisor; ++divisor) {
        place(across, down, 1, divisor, l);
        if (within(l, limit)) return true;
    }
    return false;
}

// Undoes place(). With left 10, terminal pixel 17 is 7 into the picture: screen pixel 2 at scale
// 3, or 28, the first of its block, at divisor 4. Points outside the picture end on its nearest
// edge.
ScreenPoint pixel_to_screen(const PixelLayout& l, int x, int y) {
    int64_t sx = int64_t{x} - l.left, sy = int64_t{y} - l.top;
    if (l.scale > 1) sx /= l.scale, sy /= l.scale;
    if (sx > 0 && l.divisor > 1) sx *= l.divisor;
    if (sy > 0 && l.divisor > 1) sy *= l.divisor;
    return ScreenPoint{static_cast<int>(std::clamp<int64_t>(sx, 0, W - 1)),
                       static_cast<int>(std::clamp<int64_t>(sy, 0, H - 1))};
}

ScreenPoint pixel_cell_to_screen(const PixelLayout& l, int column, int row) {
    // Column 3 of cells 10 wide gives pixel 25. The clamp before the cast keeps a huge column
    // within int, and a column below 1 stays negative, thus left of the picture.
    int64_t x = (int64_t{column} - 1) * l.cell_width + l.cell_width / 2;
    int64_t y = (int64_t{row} - 1) * l.cell_height + l.cell_height / 2;
    return pixel_to_screen(l, static_cast<int>(std::clamp<int64_t>(x, -1, 1 << 30)),
                           static_cast<int>(std::clamp<int64_t>(y, -1, 1 << 30)));
}

// sent_ may keep an old frame here: while all_ is set, neither the marking nor the painting looks
// at it. dirty_ must have one entry for each cell of the new layout, as the other methods index it
// by that layout.
void PixelPicture::restart(const PixelLayout& layout, ImageProtocol protocol) {
    layout_ = layout;
    protocol_ = protocol;
    all_ = true;
    std::size_t cells = static_cast<std::size_t>(layout.end_column - layout.first_column) *
                        static_cast<std::size_t>(layout.end_row - layout.first_row);
    dirty_.assign(cells, 0);
}

// A reduced block's colour: of those in it, the rarest in the block and
// half a block around it, so that a one-pixel line or a glyph on a plain
// area still shows (a line fills half a block at most; around it the area
// wins).
uint8_t PixelPicture::colour_at(const FrameBuffer& now, int x, int y) const {
    const PixelLayout& l = layout_;
    int px = x - l.left, py = y - l.top;
    // Cells at the edge reach beyond the picture; their pixels out there get colour 0.
    if (px < 0 || py < 0 || px >= l.width || py >= l.height) return 0;
    if (l.divisor == 1) return now.pixels[py / l.scale][px / l.scale];
    // The margin rounds up: divisor 3 gives 2, so a block of 3 pixels is judged by 7 across.
    // spread() uses the same margin and must change with it.
    const int d = l.divisor, margin = (d + 1) / 2;
    std::array<bool, 16> in_block{};
    for (int sy = py * d; sy < (py + 1) * d && sy < H; ++sy)
        for (int sx = px * d; sx < (px + 1) * d && sx < W; ++sx)
            in_block[now.pixels[sy][sx] & 15] = true;
    std::array<uint16_t, 16> around{};
    for (int sy = std::max(py * d - margin, 0); sy < std::min((py + 1) * d + margin, H); ++sy)
        for (int sx = std::max(px * d - margin, 0); sx < std::min((px + 1) * d + margin, W); ++sx)
            ++around[now.pixels[sy][sx] & 15];
    // In a block of 4 the surroundings are 8 x 8: a one-pixel line through them counts 8 against
    // 56 for the plain area, so the line wins. On a tie the lower colour number stays, as the
    // comparison is strict.
    int best = -1;
    for (int c = 0; c < 16; ++c)
        if (in_block[c] && (best < 0 || around[c] < around[best])) best = c;
    return static_cast<uint8_t>(std::max(best, 0));
}

namespace {

// The terminal pixels, one axis, whose colour screen pixel s takes part in:
// its own when enlarged; reduced, the blocks whose surroundings hold it.
void spread(const PixelLayout& l, int s, int limit, int64_t& first, int64_t& last) {
    // Both ends are included: at scale 3, screen pixel 5 covers terminal pixels 15 to 17.
    if (l.divisor == 1) {
        first = int64_t{s} * l.scale, last = (int64_t{s} + 1) * l.scale - 1;
        return;
    }
    // The reverse of the window in colour_at(): with divisor 4 and margin 2, pixel 9 counts in
    // blocks 1 and 2. A smaller margin here would leave cells stale whose colour changed through a
    // neighbour.
    int margin = (l.divisor + 1) / 2;
    first = std::max(s - margin, 0) / l.divisor;
    last = std::min(s + margin, limit - 1) / l.divisor;
}

}  // namespace

// Every cell that shows a screen pixel that changed since the last update.
void PixelPicture::mark_changes(const FrameBuffer& now) {
    // Only sets marks, so dirty_ must be all 0 on entry; update() clears each cell it sends.
    const PixelLayout& l = layout_;
    std::size_t across = static_cast<std::size_t>(l.end_column - l.first_column);
    for (int y = 0; y < H; ++y) {
        if (std::memcmp(now.pixels[y], sent_.pixels[y], W) == 0) continue;
        int64_t ty0, ty1;
        spread(l, y, H, ty0, ty1);
        // The last block may lie past the picture when the screen is no multiple of the divisor,
        // so the range is cut to the cells dirty_ has.
        int64_t r0 = std::max<int64_t>((l.top + ty0) / l.cell_height, l.first_row);
        int64_t r1 = std::min<int64_t>((l.top + ty1) / l.cell_height, l.end_row - 1);
        for (int x = 0; x < W; ++x) {
            if (now.pixels[y][x] == sent_.pixels[y][x]) continue;
            int64_t tx0, tx1;
            spread(l, x, W, tx0, tx1);
            int64_t c0 = std::max<int64_t>((l.left + tx0) / l.cell_width, l.first_column);
            int64_t c1 = std::min<int64_t>((l.left + tx1) / l.cell_width, l.end_column - 1);
            for (int64_t r = r0; r <= r1; ++r)
                for (int64_t c = c0; c <= c1; ++c)
                    dirty_[static_cast<std::size_t>(r - l.first_row) * across +
                           static_cast<std::size_t>(c - l.first_column)] = 1;
        }
    }
}

void PixelPicture::send_piece(const FrameBuffer& now, int row, int column, int cells, int rows,
                              std::string& out) {
    const PixelLayout& l = layout_;
    int width = cells * l.cell_width, height = rows * l.cell_height;
    pixels_.resize(static_cast<std::size_t>(width) * height);
    int x0 = column * l.cell_width, y0 = row * l.cell_height;
    // A sixel piece paints only what changed: the rest of it keeps what the
    // terminal shows, which is what was sent.
    bool only_changes = protocol_ == ImageProtocol::sixel && !all_;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t colour = colour_at(now, x0 + x, y0 + y);
            // Compares the colours shown, not the screen pixels: a reduced block may keep its
            // colour although pixels in it changed.
            if (only_changes && colour == colour_at(sent_, x0 + x, y0 + y)) colour = kUnchanged;
            pixels_[static_cast<std::size_t>(y) * width + x] = colour;
        }
    append_move(out, row, column);
    IndexedPicture piece{pixels_.data(), width, height, static_cast<std::size_t>(width)};
    if (protocol_ == ImageProtocol::sixel) {
        encode_sixel(piece, out);
    } else {
        // Each row has its own range of numbers, and the same tile gets the same one while the
        // layout lasts. With 80 columns a row takes 11: row 2, column 16 gives 2 * 11 + 2 = 24,
        // sent as 25.
        uint32_t tile =
            static_cast<uint32_t>(row) * static_cast<uint32_t>(l.columns / kKittyTile + 1) +
            static_cast<uint32_t>(column / kKittyTile);
        encode_kitty(piece, tile + 1, out);
    }
}

void PixelPicture::update(const FrameBuffer& now, std::string& out) {
    const PixelLayout& l = layout_;
    // True of the default layout too, so an update before the first restart() sends nothing.
    if (l.end_column <= l.first_column || l.end_row <= l.first_row) return;
    std::size_t across = static_cast<std::size_t>(l.end_column - l.first_column);
    if (all_)
        std::fill(dirty_.begin(), dirty_.end(), 1);
    else
        mark_changes(now);
    auto line_of = [&](int row) {
        return dirty_.data() + static_cast<std::size_t>(row - l.first_row) * across;
    };
    for (int row = l.first_row; row < l.end_row; ++row) {
        uint8_t* line = line_of(row);
        int column = l.first_column;
        while (column < l.end_column) {
            if (!line[column - l.first_column]) {
                ++column;
                continue;
            }
            int start = column, end = column, rows = 1;
            if (protocol_ == ImageProtocol::kitty) {
                // A tile is sent whole even for one changed cell, as its image is replaced whole:
                // column 13 sends columns 8 to 15. Tiles are counted from the terminal's left
                // edge, so one may begin outside the picture.
                start = column / kKittyTile * kKittyTile;
                end = std::min(start + kKittyTile, l.columns);
            } else {
                // Across, over short gaps too: a clean cell inside a sixel
                // piece costs a few bytes of blanks, a piece of its own some 40.
                for (int gap = 0; end < l.end_column && gap <= kBridgedCells; ++end) {
                    // With cells 0, 5 and 20 changed, the gap of 4 is bridged, the ninth clean
                    // cell, 14, ends the search, and the trim below leaves cells 0 to 5.
                    gap = line[end - l.first_column] ? 0 : gap + 1;
                    if (gap > kBridgedCells) break;
                }
                while (end > start && !line[end - 1 - l.first_column]) --end;
                // Down while the rows below change in all these cells too.
                auto whole = [&](int r) {
                    // Shifted so that terminal columns index it directly. Only the end cells and
                    // those just outside them are tested; clean cells between them may be
                    // included, as their pixels are sent as unchanged.
                    const uint8_t* below = line_of(r) - l.first_column;
                    return below[start] && below[end - 1] &&
                           (start == l.first_column || !below[start - 1]) &&
                           (end == l.end_column || !below[end]);
                };
                while (row + rows < l.end_row && whole(row + rows)) ++rows;
            }
            send_piece(now, row, start, end - start, rows, out);
            // Clears the lower rows of the piece as well, or the scan would send them again. A
            // tile can stick out of the picture, so its columns are cut to it.
            for (int r = row; r < row + rows; ++r)
                for (int c = std::max(start, l.first_column); c < std::min(end, l.end_column); ++c)
                    line_of(r)[c - l.first_column] = 0;
            column = end;
        }
    }
    // Only after the last piece, since send_piece() compares with the old frame and reads all_.
    sent_ = now;
    all_ = false;
}

}  // namespace platform::video
