// terminal_text: from the log of drawn texts to cells of text.
#include "platform/video/terminal/text.h"

#include <algorithm>
#include <cstring>

#include "platform/picture/cp437.h"
#include "platform/picture/drawn_text.h"
#include "platform/picture/font8x8.h"

namespace platform::video {
namespace {

constexpr int W = kScreenWidth, H = kScreenHeight;
constexpr int kStackDepth = 3;  // rows a stacked line goes down at most

// The vectors half and text belong to the caller and are changed in place. half has two entries a
// column for each cell row, while text and owner have one a cell and share their index.
struct Grid {
    const TermLayout& layout;
    std::vector<uint8_t>& half;
    std::vector<TextCell>& text;
    std::vector<int> owner;  // the log entry whose character a cell holds, -1 none

    std::size_t across() const { return static_cast<std::size_t>(layout.width); }
    int rows() const { return layout.cell_rows(); }
    // Buffer column and half row of a screen point.
    int column_of(int x) const { return x * layout.width / W; }
    // The offset turns a half row of the picture into one of the buffer, which may start higher.
    // Dividing the result by 2 gives the cell row.
    int half_row_of(int y) const { return y * layout.height / H + layout.half_offset(); }
};

// Half cells whose centre lies inside the character's 8 x 8 cell take bg.
void clear_under(Grid& g, int x, int y, uint8_t bg) {
    const TermLayout& l = g.layout;
    // The divisions round down, so the range is one wider on each side and the centre test below
    // decides.
    int i0 = std::max(g.column_of(x) - 1, 0),
        i1 = std::min(g.column_of(x + kGlyphSize) + 1, l.width - 1);
    // j counts half rows of the picture, without the offset, which is added only when half is
    // indexed.
    int j0 = std::max(y * l.height / H - 1, 0),
        j1 = std::min((y + kGlyphSize) * l.height / H + 1, l.height - 1);
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
            // Centres are in screen pixels: with l.width at W / 8, column i has its centre at 8 *
            // i + 4.
            int cx = (2 * i + 1) * W / (2 * l.width), cy = (2 * j + 1) * H / (2 * l.height);
            if (cx < x || cx >= x + kGlyphSize || cy < y || cy >= y + kGlyphSize) continue;
            g.half[static_cast<std::size_t>(j + l.half_offset()) * g.across() +
                   static_cast<std::size_t>(i)] = bg;
        }
}

bool row_taken(const Grid& g, int row, int first, int count, int self) {
    // A row outside the buffer counts as taken, so callers may try the row above the first or
    // below the last.
    if (row < 0 || row >= g.rows()) return true;
    for (int c = std::max(first, 0); c < std::min(first + count, g.layout.width); ++c) {
        int owner =
            g.owner[static_cast<std::size_t>(row) * g.across() + static_cast<std::size_t>(c)];
        if (owner >= 0 && owner != self) return true;
    }
    return false;
}

int choose_row(const Grid& g, const DrawnText& e, int first, int count, int self) {
    int half = g.half_row_of(e.y + kGlyphSize / 2);
    int row = std::clamp(half / 2, 0, g.rows() - 1);
    if (!row_taken(g, row, first, count, self)) return row;
    // The half row's parity tells the side: half 7 is the lower half of row 3, so row 4 is tried;
    // half 6 is the upper one, so row 2 is.
    int other = half % 2 ? row + 1 : row - 1;
    return row_taken(g, other, first, count, self) ? row : other;
}

// A blank shows where the characters on both sides of its run of blanks do.
void show_blanks_between_words(const DrawnText& e, std::size_t length, bool* visible) {
    for (std::size_t i = 0; i < length; ++i) {
        if (e.text[i] != ' ' || i == 0 || !visible[i - 1]) continue;
        std::size_t end = i;
        while (end < length && e.text[end] == ' ') ++end;
        // A run that reaches the end of the text keeps its flags, having no character after it.
        if (end == length || !visible[end]) continue;
        for (std::size_t k = i; k < end; ++k) visible[k] = true;
    }
}

int first_column(const Grid& g, const DrawnText& e) {
    return g.column_of(e.x + kGlyphSize / 2);
}
int length_of(const DrawnText& e) {
    return static_cast<int>(strnlen(e.text, kDrawnTextLength));
}

void place_entry(const FrameBuffer& screen, Grid& g, const DrawnText& e, int self,
                 int forced_row = -1) {
    // The length is bounded because the text may fill its array without a NUL.
    std::size_t length = strnlen(e.text, kDrawnTextLength);
    bool visible[kDrawnTextLength] = {};
    bool any = false;
    for (std::size_t i = 0; i < length; ++i) {
        visible[i] = text_char_visible(screen, e, i);
        any = any || visible[i];
    }
    // A text wholly painted over leaves before it owns any cell, so it pushes no other text off
    // its row.
    if (!any) return;
    show_blanks_between_words(e, length, visible);
    int first = first_column(g, e);
    int row =
        forced_row >= 0 ? forced_row : choose_row(g, e, first, static_cast<int>(length), self);
    for (std::size_t i = 0; i < length; ++i) {
        if (!visible[i]) continue;
        uint8_t bg = text_char_background(screen, e, i);
        // Done before the column test, so the dots of a glyph go even when its character falls
        // outside the buffer.
        clear_under(g, e.x + static_cast<int>(i) * kGlyphSize, e.y, bg);
        // Characters take consecutive cells whatever the scale: with a width of W / 16, glyph 4
        // lies two columns after the first but its character goes four after, possibly past the
        // right edge.
        int column = first + static_cast<int>(i);
        if (column < 0 || column >= g.layout.width) continue;
        std::size_t cell =
            static_cast<std::size_t>(row) * g.across() + static_cast<std::size_t>(column);
        g.text[cell] =
            TextCell{cp437_to_unicode(static_cast<unsigned char>(e.text[i])), e.colour, bg};
        g.owner[cell] = self;
    }
}

// The row of a line (the texts drawn at one height, order[from, to)): its
// own when free in all their columns, else the first free of the next rows.
int line_row(const Grid& g, const std::vector<DrawnText>& log, const std::vector<int>& order,
             std::size_t from, std::size_t to) {
    const DrawnText& head = log[static_cast<std::size_t>(order[from])];
    int row = std::clamp(g.half_row_of(head.y + kGlyphSize / 2) / 2, 0, g.rows() - 1);
    // The line's own row is tried too: from row 5, rows 5 to 8.
    for (int r = row; r <= row + kStackDepth && r < g.rows(); ++r) {
        bool free = true;
        for (std::size_t k = from; k < to && free; ++k) {
            const DrawnText& e = log[static_cast<std::size_t>(order[k])];
            free = !row_taken(g, r, first_column(g, e), length_of(e), order[k]);
        }
        if (free) return r;
    }
    // With none free the line keeps its own row and overwrites what is there.
    return row;
}

// Top first, line by line: a line whose row the one above took goes below it.
void place_stacked(const FrameBuffer& screen, Grid& g, const std::vector<DrawnText>& log) {
    // Indices are sorted rather than the texts, so owner still holds positions in the log.
    std::vector<int> order(log.size());
    for (std::size_t k = 0; k < log.size(); ++k) order[k] = static_cast<int>(k);
    auto y_of = [&](int k) { return log[static_cast<std::size_t>(k)].y; };
    // The sort must be stable: texts at one height stay in drawing order, and the later one wins a
    // shared cell.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return y_of(a) < y_of(b); });
    for (std::size_t from = 0; from < order.size();) {
        std::size_t to = from;
        while (to < order.size() && y_of(order[to]) == y_of(order[from])) ++to;
        // The row is chosen once for the whole line, after the lines above have marked their cells
        // in owner.
        int row = line_row(g, log, order, from, to);
        for (std::size_t k = from; k < to; ++k)
            place_entry(screen, g, log[static_cast<std::size_t>(order[k])], order[k], row);
        from = to;
    }
}

}  // namespace

void place_text(const FrameBuffer& screen, const std::vector<DrawnText>& log,
                const TermLayout& layout, std::vector<uint8_t>& half_cells, std::vector<TextCell>& text) {
    std::size_t cells =
        static_cast<std::size_t>(layout.width) * static_cast<std::size_t>(layout.cell_rows());
    // Emptied before the early return, so no characters of the previous picture remain.
    text.assign(cells, TextCell{});
    if (cells == 0) return;
    Grid g{layout, half_cells, text, std::vector<int>(cells, -1)};
    if (layout.stacked) return place_stacked(screen, g, log);
    for (std::size_t k = 0; k < log.size(); ++k)
        place_entry(screen, g, log[k], static_cast<int>(k));
}

}  // namespace platform::video
