// terminal_cells: cell-by-cell updates of the terminal picture.
//
// The cursor is moved only where the next changed cell is not the one after
// the last written; colours are set only when they change. Limitations: the
// terminal is assumed to start from unknown colours at every call, and to
// take UTF-8.
#include "platform/video/terminal/cells.h"

#include <cstdio>

namespace platform::video {
namespace {

// Our palette order (blue before green) against the ANSI order (red first).
constexpr int kAnsiOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr const char* kUpperHalf = "\xE2\x96\x80";

struct Pen {
    int column = -1, row = -1;  // where the cursor is, -1 when unknown
    int fg = -1, bg = -1;       // the colours set, -1 when unknown
};

void append_number(std::string& out, int n) {
    char text[16];
    int length = std::snprintf(text, sizeof text, "%d", n);
    if (length > 0) out.append(text, static_cast<size_t>(length));
}

void move_to(std::string& out, int row, int column) {
    out += "\x1b[";
    append_number(out, row + 1);
    out += ';';
    append_number(out, column + 1);
    out += 'H';
}

// fg -1: the foreground does not matter (a blank).
void set_colours(Pen& pen, int fg, int bg, std::string& out) {
    bool new_fg = fg >= 0 && fg != pen.fg, new_bg = bg != pen.bg;
    if (!new_fg && !new_bg) return;
    out += "\x1b[";
    if (new_fg) append_number(out, ansi_foreground(fg));
    if (new_fg && new_bg) out += ';';
    if (new_bg) append_number(out, ansi_background(bg));
    out += 'm';
    if (new_fg) pen.fg = fg;
    pen.bg = bg;
}

void append_utf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | ((code >> 12) & 0x0F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

void write_cell(Pen& pen, int column, int row, int top, int bottom, const TextCell& text,
                int end_column, std::string& out) {
    if (pen.row != row || pen.column != column) move_to(out, row, column);
    if (text.code >= 0x20 && text.code < 0x10000) {
        set_colours(pen, text.code == ' ' ? -1 : text.fg, text.bg, out);
        append_utf8(out, text.code);
    } else if (top == bottom) {
        set_colours(pen, -1, bottom, out);
        out += ' ';
    } else {
        set_colours(pen, top, bottom, out);
        out += kUpperHalf;
    }
    pen.row = row;
    pen.column =
        column + 1 < end_column ? column + 1 : -1;  // no wrap: the last column holds the cursor
}

}  // namespace

int ansi_foreground(int colour) {
    colour &= 15;
    return (colour < 8 ? 30 : 90) + kAnsiOrder[colour & 7];
}

int ansi_background(int colour) {
    return ansi_foreground(colour) + 10;
}

void encode_cells(const std::vector<uint8_t>& now, int columns, int rows,
                  std::vector<uint8_t>& sent, std::string& out, CellOrigin origin) {
    std::vector<TextCell> none, sent_none;
    encode_cells(now, none, columns, rows, sent, sent_none, out, origin);
}

void encode_cells(const std::vector<uint8_t>& now, const std::vector<TextCell>& text, int columns,
                  int rows, std::vector<uint8_t>& sent, std::vector<TextCell>& sent_text,
                  std::string& out, CellOrigin origin) {
    const std::size_t across = static_cast<std::size_t>(columns);
    if (columns <= 0 || rows <= 0 || now.size() < across * 2 * static_cast<std::size_t>(rows))
        return;  // not the size said: nothing to read the cells from
    const bool has_text = text.size() == across * static_cast<std::size_t>(rows);
    const TextCell plain{};
    bool all = sent.size() != now.size() || sent_text.size() != text.size();
    Pen pen;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            std::size_t cell =
                static_cast<std::size_t>(row) * across + static_cast<std::size_t>(column);
            std::size_t upper =
                static_cast<std::size_t>(2 * row) * across + static_cast<std::size_t>(column);
            std::size_t lower = upper + across;
            const TextCell& now_text = has_text ? text[cell] : plain;
            bool same = !all && sent[upper] == now[upper] && sent[lower] == now[lower] &&
                        (!has_text || sent_text[cell] == now_text);
            if (same) continue;
            write_cell(pen, origin.column + column, origin.row + row, now[upper], now[lower],
                       now_text, origin.column + columns, out);
        }
    sent = now;
    sent_text = text;
}

}  // namespace platform::video
