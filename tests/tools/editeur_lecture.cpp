// editeur_lecture: what the editor's system tests and bench read back, from
// a screenshot brought to 640 x 480 raw RGB (8 bits a channel) or from the
// reference Life program's macrocell file.
//
//   editeur_lecture cellules SHOT.rgb     the grid's live cells, indices in ascending order
//   editeur_lecture texte SHOT.rgb X Y N  N characters of the 8 x 8 font from (X, Y), in
//                                         UTF-8 ("?" for a cell that is no glyph), on
//                                         any face colour
//   editeur_lecture macrocell FILE [X0 Y0]
//                                         the file's live cells: "x y" lines, or with the
//                                         board's top-left cell at (X0, Y0) grid indices
//                                         in ascending order (-1 for one off the board)
// Status 2 on a file it cannot read or a malformed macrocell.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "disposition.h"
#include "regle/dimensions.h"
#include "platform/picture/font8x8.h"
#include "support/macrocell.h"

namespace {

namespace d = disposition;
constexpr int kW = 640, kH = 480;

struct Shot {
    std::vector<unsigned char> rgb;
    bool white(int x, int y) const {
        const unsigned char* p = &rgb[(size_t(y) * kW + size_t(x)) * 3];
        return p[0] == 255 && p[1] == 255 && p[2] == 255;
    }
    bool same(int x, int y, int bx, int by) const {
        const unsigned char* p = &rgb[(size_t(y) * kW + size_t(x)) * 3];
        const unsigned char* b = &rgb[(size_t(by) * kW + size_t(bx)) * 3];
        return p[0] == b[0] && p[1] == b[1] && p[2] == b[2];
    }
};

bool read_whole(const char* path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

bool read_shot(const char* path, Shot& shot) {
    std::string bytes;
    if (!read_whole(path, bytes) || bytes.size() != size_t(kW) * kH * 3) return false;
    shot.rgb.assign(bytes.begin(), bytes.end());
    return true;
}

// A live cell is the game's white circle of radius 4 around the cell's centre:
// its four extreme points white and its centre not.
bool live(const Shot& s, int16_t c) {
    int x = d::grille_x + d::cote * (c % kColonnes) + d::cote / 2;
    int y = d::grille_y + d::cote * (c / kColonnes) + d::cote / 2;
    int r = d::rayon;
    return s.white(x + r, y) && s.white(x - r, y) && s.white(x, y + r) && s.white(x, y - r) &&
           !s.white(x, y);
}

int cellules(const char* path) {
    Shot s;
    if (!read_shot(path, s)) return 2;
    const char* sep = "";
    for (int16_t c = 0; c < kCellules; ++c)
        if (live(s, c)) {
            std::printf("%s%d", sep, int(c));
            sep = " ";
        }
    std::printf("\n");
    return 0;
}

// The few letters of code page 437 the editor writes, in UTF-8.
const char* utf8(unsigned char code) {
    switch (code) {
        case 0x82: return "é";
        case 0x85: return "à";
        case 0x88: return "ê";
        case 0x8A: return "è";
        case 0x90: return "É";
        default: return nullptr;
    }
}

// A glyph's last row and column are blank: the cell's bottom-right pixel is
// the face the text stands on, and every pixel of another colour is ink.
bool glyph_at(const Shot& s, int x0, int y0, unsigned char code) {
    const uint8_t* rows = platform::glyph8x8(code);
    int bx = x0 + platform::kGlyphSize - 1, by = y0 + platform::kGlyphSize - 1;
    for (int y = 0; y < platform::kGlyphSize; ++y)
        for (int x = 0; x < platform::kGlyphSize; ++x) {
            bool on = (rows[y] >> (7 - x)) & 1;
            if (on == s.same(x0 + x, y0 + y, bx, by)) return false;
        }
    return true;
}

std::string character(const Shot& s, int x, int y) {
    for (int code = 0x20; code <= 0xA5; ++code) {
        if (code == 0x7F) continue;
        if (!glyph_at(s, x, y, static_cast<unsigned char>(code))) continue;
        if (code < 0x80) return std::string(1, char(code));
        const char* u = utf8(static_cast<unsigned char>(code));
        return u ? u : "?";
    }
    return "?";
}

int texte(const char* path, int x, int y, int n) {
    Shot s;
    if (!read_shot(path, s)) return 2;
    if (x < 0 || y < 0 || y + 8 > kH) return 2;
    std::string out;
    for (int i = 0; i < n && x + 8 * (i + 1) <= kW; ++i) out += character(s, x + 8 * i, y);
    std::printf("%s\n", out.c_str());
    return 0;
}

int macrocell(const char* path, int argc, char** argv) {
    std::string text;
    if (!read_whole(path, text)) return 2;
    Macrocell m = read_macrocell(text);
    if (!m.ok) return 2;
    if (argc < 2) {
        for (auto [x, y] : m.cells) std::printf("%ld %ld\n", x, y);
        return 0;
    }
    long x0 = std::atol(argv[0]), y0 = std::atol(argv[1]);
    std::set<int> indices;
    for (auto [x, y] : m.cells) {
        long c = x - x0, r = y - y0;
        bool dedans = c >= 0 && c < kColonnes && r >= 0 && r < kLignes;
        indices.insert(dedans ? int(r * kColonnes + c) : -1);
    }
    const char* sep = "";
    for (int i : indices) {
        std::printf("%s%d", sep, i);
        sep = " ";
    }
    std::printf("\n");
    return 0;
}

int usage() {
    std::fputs("usage: editeur_lecture cellules SHOT.rgb | texte SHOT.rgb X Y N | macrocell FILE [X0 Y0]\n",
               stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    if (std::strcmp(argv[1], "cellules") == 0) return cellules(argv[2]);
    if (std::strcmp(argv[1], "texte") == 0 && argc == 6)
        return texte(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    if (std::strcmp(argv[1], "macrocell") == 0) return macrocell(argv[2], argc - 3, argv + 3);
    return usage();
}
