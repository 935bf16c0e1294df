// terminal_scale: the terminal backend's geometry and picture shrinking.
//
// Each screen pixel that is not black is sorted first: part of a long thin
// line (a run of 16 or more pixels at most 2 thick, or a crossing of two), of
// a large area (long runs both ways), or detail (everything else). Detail is
// grouped into connected marks of one colour. Limitations: work buffers are
// kept between calls (one picture at a time); pictures are never enlarged.
#include "platform/video/terminal/scale.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace platform::video {
namespace {

constexpr int W = kScreenWidth, H = kScreenHeight;
constexpr int kLongRun = 16;  // shorter runs are detail, never lines
constexpr int kThin = 2;      // thicker runs are areas, never lines

enum Kind : uint8_t { kBackground, kLine, kArea, kDetail };

struct Work {
    uint16_t run_h[H][W];  // length of the same-colour run through each pixel, across
    uint16_t run_v[H][W];  // and down
    uint8_t kind[H][W];
    int32_t parent[H * W];              // union-find of detail pixels
    std::vector<int32_t> details;       // the detail pixels (y * W + x), in raster order
    std::vector<int> block_x, block_y;  // the half cell column (row) of each screen column (row)
    std::vector<int32_t> mark_of;       // the mark of each detail pixel; -1 between pictures
};

// Never destroyed: the exit sequence may still show a picture, after the
// static objects made since it was armed are gone.
Work& work() {
    static Work* w = new Work;  // big, and needed for the whole run
    return *w;
}

void measure_runs(const FrameBuffer& p, Work& w) {
    for (int y = 0; y < H; ++y) {
        const uint8_t* row = p.pixels[y];
        uint16_t* run = w.run_h[y];
        int start = 0;
        for (int x = 1; x < W; ++x) {
            if (row[x] == row[x - 1]) continue;
            std::fill(run + start, run + x, static_cast<uint16_t>(x - start));
            start = x;
        }
        std::fill(run + start, run + W, static_cast<uint16_t>(W - start));
    }
    for (int x = 0; x < W; ++x) {
        int start = 0;
        for (int y = 1; y <= H; ++y) {
            if (y < H && p.pixels[y][x] == p.pixels[y - 1][x]) continue;
            for (int k = start; k < y; ++k) w.run_v[k][x] = static_cast<uint16_t>(y - start);
            start = y;
        }
    }
}

// A pixel where two one-pixel lines cross has at most one diagonal neighbour
// of its own colour; a pixel inside an area has more.
bool is_crossing(const FrameBuffer& p, int x, int y) {
    uint8_t c = p.pixels[y][x];
    int same = 0;
    for (int dy = -1; dy <= 1; dy += 2)
        for (int dx = -1; dx <= 1; dx += 2) {
            int nx = x + dx, ny = y + dy;
            if (nx >= 0 && nx < W && ny >= 0 && ny < H && p.pixels[ny][nx] == c) ++same;
        }
    return same <= 1;
}

Kind classify(const FrameBuffer& p, const Work& w, int x, int y) {
    if (p.pixels[y][x] == 0) return kBackground;
    int h = w.run_h[y][x], v = w.run_v[y][x];
    bool long_h = h >= kLongRun, long_v = v >= kLongRun;
    if ((long_h && v <= kThin) || (long_v && h <= kThin)) return kLine;
    if (long_h && long_v) return is_crossing(p, x, y) ? kLine : kArea;
    return kDetail;
}

void classify_all(const FrameBuffer& p, Work& w) {
    measure_runs(p, w);
    w.details.clear();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            w.kind[y][x] = classify(p, w, x, y);
            if (w.kind[y][x] == kDetail) w.details.push_back(y * W + x);
        }
}

// Which half cell each screen column and row falls into.
void map_blocks(const TermLayout& l, Work& w) {
    w.block_x.assign(W, 0);
    w.block_y.assign(H, 0);
    for (int i = 0; i < l.width; ++i)
        for (int x = i * W / l.width; x < (i + 1) * W / l.width; ++x) w.block_x[x] = i;
    for (int j = 0; j < l.height; ++j)
        for (int y = j * H / l.height; y < (j + 1) * H / l.height; ++y) w.block_y[y] = j;
}

// A line's colour some steps darker, so that a mark of its colour stands
// out: bright colours lose their brightness, light grey turns dark grey, and
// white turns dark grey at once, as most palettes show white and light grey
// nearly alike (a white dot in a light grey cell would not show).
uint8_t dimmed(uint8_t c, int steps) {
    for (; steps > 0; --steps) {
        if (c == 15 || c == 7)
            c = 8;
        else if (c >= 9)
            c = static_cast<uint8_t>(c - 8);
    }
    return c;
}

// Lines are dimmed once the picture is halved; twice from an eighth on, where
// they fill most half cells and would drown the marks.
int dim_steps_for(const TermLayout& l) {
    if (l.width * 8 <= W || l.height * 8 <= H) return 2;
    if (l.width * 2 <= W || l.height * 2 <= H) return 1;
    return 0;
}

int most_frequent(const std::array<int, 16>& count) {
    int best = 0;
    for (int c = 1; c < 16; ++c)
        if (count[c] > count[best]) best = c;
    return best;
}

struct Canvas {
    const TermLayout& layout;
    std::vector<uint8_t>& cells;
    uint8_t& at(int i, int j) {
        return cells[static_cast<size_t>(layout.half_offset() + j) *
                         static_cast<size_t>(layout.width) +
                     static_cast<size_t>(i)];
    }
};

// Half cell (i, j): the line most of its line pixels make, dimmed, else the
// area that covers half of it or more, else black.
void paint_block(const FrameBuffer& p, const Work& w, Canvas& canvas, int dim_steps,
                 std::vector<bool>& line_at, int i, int j) {
    const TermLayout& l = canvas.layout;
    int y0 = j * H / l.height, y1 = (j + 1) * H / l.height;
    int x0 = i * W / l.width, x1 = (i + 1) * W / l.width;
    std::array<int, 16> lines{}, areas{};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            if (w.kind[y][x] == kLine) ++lines[p.pixels[y][x]];
            if (w.kind[y][x] == kArea) ++areas[p.pixels[y][x]];
        }
    uint8_t colour = 0;
    int line = most_frequent(lines), area = most_frequent(areas);
    line_at[static_cast<size_t>(j) * l.width + i] = lines[line] > 0;
    if (lines[line] > 0)
        colour = dimmed(static_cast<uint8_t>(line), dim_steps);
    else if (areas[area] * 2 >= (x1 - x0) * (y1 - y0))
        colour = area;
    canvas.at(i, j) = colour;
}

void paint_lines_and_areas(const FrameBuffer& p, const Work& w, Canvas& canvas, int dim_steps,
                           std::vector<bool>& line_at) {
    for (int j = 0; j < canvas.layout.height; ++j)
        for (int i = 0; i < canvas.layout.width; ++i)
            paint_block(p, w, canvas, dim_steps, line_at, i, j);
}

// Every pixel sorted and every half cell's lines and areas painted into
// cells (sized to the layout first): what the marks are then painted over.
void shrink_base(const FrameBuffer& p, const TermLayout& layout, Work& w,
                 std::vector<uint8_t>& cells, std::vector<bool>& line_at) {
    cells.assign(static_cast<size_t>(layout.width) * 2 * static_cast<size_t>(layout.cell_rows()),
                 0);
    line_at.assign(static_cast<size_t>(layout.width) * layout.height, false);
    classify_all(p, w);
    map_blocks(layout, w);
    Canvas canvas{layout, cells};
    paint_lines_and_areas(p, w, canvas, dim_steps_for(layout), line_at);
}

int32_t find(int32_t* parent, int32_t i) {
    while (parent[i] != i) {
        parent[i] = parent[parent[i]];
        i = parent[i];
    }
    return i;
}

// Neighbours come before in raster order, so theirs are set already.
void join_marks(const FrameBuffer& p, Work& w) {
    for (int32_t self : w.details) {
        int x = self % W, y = self / W;
        w.parent[self] = self;
        static constexpr int kBefore[4][2] = {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
        for (const auto& d : kBefore) {
            int nx = x + d[0], ny = y + d[1];
            if (nx < 0 || nx >= W || ny < 0) continue;
            if (w.kind[ny][nx] != kDetail || p.pixels[ny][nx] != p.pixels[y][x]) continue;
            int32_t a = find(w.parent, self), b = find(w.parent, ny * W + nx);
            w.parent[std::max(a, b)] = std::min(a, b);
        }
    }
}

struct Mark {
    int min_x = W, max_x = -1, min_y = H, max_y = -1, pixels = 0;
    int middle = 0;  // pixels in the 3 x 3 middle of its box
    uint8_t colour = 0;

    // Something dark drawn over the middle of a filled shape (the cross of
    // a set check box, the dot of a radio button): the mark fills a third of
    // its box or more (a ring, a glyph's strokes do not) but less than half
    // of its middle, and is large enough to have one.
    bool cut_out() const {
        int width = max_x - min_x + 1, height = max_y - min_y + 1;
        return width >= 5 && height >= 5 && pixels * 3 >= width * height && middle * 2 < 9;
    }
    // What it shows where it is a single half cell: its colour, darker when
    // its middle is cut out, so that a set box or radio button differs from
    // a clear one.
    uint8_t shown() const {
        if (!cut_out()) return colour;
        uint8_t darker = dimmed(colour, 2);
        return darker == colour ? uint8_t{0} : darker;
    }
};

// How much of each mark lies in the middle of its box.
void measure_marks(const Work& w, std::vector<Mark>& marks) {
    for (int32_t self : w.details) {
        int x = self % W, y = self / W;
        Mark& m = marks[w.mark_of[static_cast<size_t>(self)]];
        int cx = (m.min_x + m.max_x) / 2, cy = (m.min_y + m.max_y) / 2;
        if (std::abs(x - cx) <= 1 && std::abs(y - cy) <= 1) ++m.middle;
    }
}

std::vector<Mark> collect_marks(const FrameBuffer& p, Work& w) {
    std::vector<Mark> marks;
    std::vector<int32_t>& mark_of = w.mark_of;
    // -1 everywhere but at the detail pixels of the last picture (put back below).
    if (mark_of.size() != static_cast<size_t>(W) * H)
        mark_of.assign(static_cast<size_t>(W) * H, -1);
    for (int32_t self : w.details) {
        int x = self % W, y = self / W;
        int32_t root = find(w.parent, self);
        if (mark_of[root] < 0) {
            mark_of[root] = static_cast<int32_t>(marks.size());
            marks.push_back(Mark{});
            marks.back().colour = p.pixels[y][x];
        }
        Mark& m = marks[mark_of[root]];
        m.min_x = std::min(m.min_x, x), m.max_x = std::max(m.max_x, x);
        m.min_y = std::min(m.min_y, y), m.max_y = std::max(m.max_y, y);
        ++m.pixels;
        mark_of[self] = mark_of[root];
    }
    measure_marks(w, marks);
    return marks;
}

// Marks that fit in two half cells each way shrink to one dot at their
// centre, over anything; larger ones cover the half cells they touch that no
// line crosses, so that they never merge with a grid around them.
void paint_marks(const FrameBuffer& p, Work& w, Canvas& canvas, const std::vector<bool>& line_at) {
    const TermLayout& l = canvas.layout;
    join_marks(p, w);
    std::vector<Mark> marks = collect_marks(p, w);
    std::vector<int32_t>& mark_of = w.mark_of;
    auto is_dot = [&](const Mark& m) {
        return (m.max_x - m.min_x + 1) * l.width <= 2 * W &&
               (m.max_y - m.min_y + 1) * l.height <= 2 * H;
    };
    for (int32_t self : w.details) {
        int x = self % W, y = self / W;
        int32_t id = mark_of[static_cast<size_t>(self)];
        if (is_dot(marks[id]) || line_at[w.block_y[y] * l.width + w.block_x[x]]) continue;
        canvas.at(w.block_x[x], w.block_y[y]) = marks[id].colour;
    }
    for (int32_t self : w.details) mark_of[static_cast<size_t>(self)] = -1;
    std::vector<int> dot_size(static_cast<size_t>(l.width) * l.height, 0);
    for (const Mark& m : marks) {
        int i = w.block_x[(m.min_x + m.max_x) / 2], j = w.block_y[(m.min_y + m.max_y) / 2];
        if (!is_dot(m)) {
            // A larger mark cut out in its middle shows it there, darker.
            if (m.cut_out() && !line_at[static_cast<size_t>(j) * l.width + i])
                canvas.at(i, j) = m.shown();
            continue;
        }
        int& best = dot_size[static_cast<size_t>(j) * l.width + i];
        if (m.pixels <= best) continue;
        best = m.pixels;
        canvas.at(i, j) = m.shown();
    }
}

// --- again for the changed pixels only --------------------------------------------------
//
// A run's length changes only inside the runs, across and down, that reach a
// changed pixel: they are measured again from their ends, which stay. A
// pixel's kind depends on its two runs, its colour and, for a crossing, its
// diagonal neighbours': only the pixels of those runs and around a changed
// pixel are sorted again. A half cell's lines and areas depend only on its
// own pixels' kinds and colours: those with a pixel sorted otherwise or
// changed are painted again. The marks are few pixels (the details): they
// are joined and painted again whole, exactly as shrink_picture does.

// A pixel black before and now is background both times, whatever its
// runs: it is never sorted again.
struct Again {
    std::vector<uint8_t> marked;  // pixels to sort again, W x H
    std::vector<int32_t> list;    // the same, once each
    const FrameBuffer* now = nullptr;
    const FrameBuffer* was = nullptr;
    void mark(int x, int y) {
        if (x < 0 || x >= W || y < 0 || y >= H) return;
        if (now->pixels[y][x] == 0 && was->pixels[y][x] == 0) return;
        uint8_t& m = marked[static_cast<size_t>(y) * W + x];
        if (!m) m = 1, list.push_back(y * W + x);
    }
};

// The runs of one line of n pixels (a row or a column; at(k) its k-th pixel)
// through the changed span [a, b] measured again, set(k, length) for each
// pixel measured. A black pixel's run is never looked at (black is
// background whatever its runs): black runs beside the span are left as
// they are, and black runs reaching into it are measured from its edge only.
template <class At, class Set>
void remeasure_line(int n, int a, int b, At at, Set set) {
    // s: the start of the run left of a (its colour unchanged), e the end of
    // the one right of b.
    int s = a, e = b;
    if (s > 0 && at(s - 1) != 0) {
        s = a - 1;
        while (s > 0 && at(s - 1) == at(a - 1)) --s;
    }
    if (e < n - 1 && at(e + 1) != 0) {
        e = b + 1;
        while (e < n - 1 && at(e + 1) == at(b + 1)) ++e;
    }
    int start = s;
    for (int k = s + 1; k <= e + 1; ++k) {
        if (k <= e && at(k) == at(k - 1)) continue;
        for (int j = start; j < k; ++j) set(j, static_cast<uint16_t>(k - start));
        start = k;
    }
}

void remeasure_row(const FrameBuffer& p, Work& w, int y, int xa, int xb, Again& again) {
    remeasure_line(
        W, xa, xb, [&](int x) { return p.pixels[y][x]; },
        [&](int x, uint16_t length) {
            w.run_h[y][x] = length;
            again.mark(x, y);
        });
}

void remeasure_column(const FrameBuffer& p, Work& w, int x, int ya, int yb, Again& again) {
    remeasure_line(
        H, ya, yb, [&](int y) { return p.pixels[y][x]; },
        [&](int y, uint16_t length) {
            w.run_v[y][x] = length;
            again.mark(x, y);
        });
}

// Eight pixels alike, compared at once (W is a multiple of 8).
bool same_eight(const uint8_t* a, const uint8_t* b) {
    uint64_t x, y;
    std::memcpy(&x, a, 8);
    std::memcpy(&y, b, 8);
    return x == y;
}

}  // namespace

struct ShrinkAgain::State {
    Work w;
    FrameBuffer last;
    bool have = false;
    TermLayout layout{};
    std::vector<uint8_t> base;  // the half cells' lines and areas, before the marks
    std::vector<bool> line_at;
    std::vector<std::vector<int32_t>> details;  // each row's detail pixels
    Again again;
    std::vector<std::vector<int>> changed_rows;  // each column's changed pixels, top first
};

ShrinkAgain::ShrinkAgain() : state_(new State) {}
ShrinkAgain::~ShrinkAgain() = default;

void ShrinkAgain::restart() { state_->have = false; }

// Everything, as shrink_picture does, kept for the next picture.
void ShrinkAgain::shrink_whole(const FrameBuffer& picture, const TermLayout& layout) {
    State& s = *state_;
    shrink_base(picture, layout, s.w, s.base, s.line_at);
    s.details.assign(H, {});
    for (int32_t d : s.w.details) s.details[static_cast<size_t>(d / W)].push_back(d);
    s.again.marked.assign(static_cast<size_t>(W) * H, 0);
    s.changed_rows.assign(W, {});
    sorted_ = W * H;
}

// The runs through the changed pixels measured again, a stretch of changed
// pixels at a time, the pixels they hold and those around a changed one
// marked to be sorted again.
void ShrinkAgain::remeasure(const FrameBuffer& picture) {
    State& s = *state_;
    for (int y = 0; y < H; ++y) {
        const uint8_t* now = picture.pixels[y];
        const uint8_t* was = s.last.pixels[y];
        if (std::memcmp(now, was, W) == 0) continue;
        for (int x = 0; x < W; ++x) {
            if (x % 8 == 0 && same_eight(now + x, was + x)) {
                x += 7;
                continue;
            }
            if (now[x] == was[x]) continue;
            int end = x;
            while (end + 1 < W && now[end + 1] != was[end + 1]) ++end;
            remeasure_row(picture, s.w, y, x, end, s.again);
            for (int k = x; k <= end; ++k) {
                s.changed_rows[static_cast<size_t>(k)].push_back(y);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) s.again.mark(k + dx, y + dy);
            }
            x = end;
        }
    }
    for (int x = 0; x < W; ++x) {
        std::vector<int>& rows = s.changed_rows[static_cast<size_t>(x)];
        for (size_t k = 0; k < rows.size();) {
            size_t end = k;
            while (end + 1 < rows.size() && rows[end + 1] == rows[end] + 1) ++end;
            remeasure_column(picture, s.w, x, rows[k], rows[end], s.again);
            k = end + 1;
        }
        rows.clear();
    }
}

void ShrinkAgain::shrink(const FrameBuffer& picture, const TermLayout& layout,
                         std::vector<uint8_t>& half_cells) {
    State& s = *state_;
    Work& w = s.w;
    bool same_layout = s.have && s.layout.width == layout.width &&
                       s.layout.height == layout.height &&
                       s.layout.half_offset() == layout.half_offset() &&
                       s.layout.cell_rows() == layout.cell_rows();
    if (!same_layout) {
        shrink_whole(picture, layout);
    } else {
        s.again.list.clear();
        s.again.now = &picture, s.again.was = &s.last;
        remeasure(picture);
        sorted_ = static_cast<int>(s.again.list.size());
        std::vector<uint8_t> rows(H, 0);
        std::vector<uint8_t> blocks(static_cast<size_t>(layout.width) * layout.height, 0);
        for (int32_t at : s.again.list) {
            int x = at % W, y = at / W;
            s.again.marked[static_cast<size_t>(at)] = 0;
            uint8_t kind = classify(picture, w, x, y);
            bool repaint = kind != w.kind[y][x] || picture.pixels[y][x] != s.last.pixels[y][x];
            if (!repaint) continue;
            if (kind == kDetail || w.kind[y][x] == kDetail) rows[static_cast<size_t>(y)] = 1;
            w.kind[y][x] = kind;
            blocks[static_cast<size_t>(w.block_y[y]) * layout.width + w.block_x[x]] = 1;
        }
        Canvas base{layout, s.base};
        int dim_steps = dim_steps_for(layout);
        for (int j = 0; j < layout.height; ++j)
            for (int i = 0; i < layout.width; ++i)
                if (blocks[static_cast<size_t>(j) * layout.width + i])
                    paint_block(picture, w, base, dim_steps, s.line_at, i, j);
        for (int y = 0; y < H; ++y) {
            if (!rows[static_cast<size_t>(y)]) continue;
            std::vector<int32_t>& row = s.details[static_cast<size_t>(y)];
            row.clear();
            for (int x = 0; x < W; ++x)
                if (w.kind[y][x] == kDetail) row.push_back(y * W + x);
        }
        w.details.clear();
        for (const std::vector<int32_t>& row : s.details)
            w.details.insert(w.details.end(), row.begin(), row.end());
    }
    half_cells = s.base;
    Canvas canvas{layout, half_cells};
    paint_marks(picture, w, canvas, s.line_at);
    s.last = picture;
    s.layout = layout;
    s.have = true;
}

TermLayout fit_layout(int columns, int rows, int cell_width, int cell_height) {
    TermLayout l;
    l.columns = std::max(columns, 1);
    l.rows = std::max(rows, 1);
    int across = l.columns, down = 2 * l.rows;
    // Width over height of one half cell, as a fraction num / den.
    long num = 1, den = 1;
    if (cell_width > 0 && cell_height > 0) num = 2L * cell_width, den = cell_height;
    // The picture's width in half cells for a given height keeps 4:3.
    long height = down;
    long width = (4L * height * den) / (3L * num);
    if (width > across) {
        width = across;
        height = (3L * width * num) / (4L * den);
    }
    l.width = static_cast<int>(std::clamp(width, 1L, static_cast<long>(W)));
    l.height = static_cast<int>(std::clamp(height, 1L, static_cast<long>(H)));
    l.width = std::min(l.width, across);
    l.height = std::min(l.height, down);
    l.left = (across - l.width) / 2;
    l.top = (down - l.height) / 2;
    return l;
}

ScreenPoint cell_to_screen(const TermLayout& l, int column, int row) {
    // The centre of a cell is the border between its two half cells.
    double across = (column - 1 - l.left + 0.5) * W / l.width;
    double down = (2.0 * (row - 1) + 1.0 - l.top) * H / l.height;
    int x = static_cast<int>(across), y = static_cast<int>(down);
    if (across < 0) x = 0;
    if (down < 0) y = 0;
    return ScreenPoint{std::clamp(x, 0, W - 1), std::clamp(y, 0, H - 1)};
}

void shrink_picture(const FrameBuffer& picture, const TermLayout& layout,
                    std::vector<uint8_t>& half_cells) {
    Work& w = work();
    std::vector<bool> line_at;
    shrink_base(picture, layout, w, half_cells, line_at);
    Canvas canvas{layout, half_cells};
    paint_marks(picture, w, canvas, line_at);
}

}  // namespace platform::video
