// png_facts: checks stated facts on a 640 x 480 screenshot (PNG), for the
// scripts that run whole programs: the colour of pixels, of rectangles, and
// texts written in the 8 x 8 font (every pixel of the text's box lit where
// the glyphs are, in the colour given, and not that colour elsewhere).
// Usage: png_facts SCREENSHOT < FACTS, one fact a line:
//   pixel X Y COLOUR
//   rect X1 Y1 X2 Y2 COLOUR    every pixel, edges included
//   text X Y COLOUR STRING     STRING is the rest of the line
// Blank lines, # comments and lines of other words (stdout ...) are skipped.
// Prints each fact that does not hold; status 0 when all do, 1 otherwise,
// 2 when the screenshot cannot be read.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/graphics.h"
#include "platform/picture/framebuffer.h"
#include "support/shot.h"

namespace {

int wrong = 0;

void say(const std::string& fact, const std::string& why) {
    std::printf("fact '%s' does not hold: %s\n", fact.c_str(), why.c_str());
    ++wrong;
}

// "(x, y) is c", built by appends: GCC 12 warns (-Wrestrict) on a literal
// added to a temporary string.
std::string where(int x, int y, int colour) {
    std::string said("(");
    said.append(std::to_string(x)).append(", ").append(std::to_string(y)).append(") is ");
    return said.append(std::to_string(colour));
}

void pixels(const Shot& shot, const std::string& fact, int x1, int y1, int x2, int y2, int colour) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (shot.at(x, y) != colour) return say(fact, where(x, y, shot.at(x, y)));
}

// The text drawn alone on a black frame buffer tells which pixels its glyphs light.
void text(const Shot& shot, const std::string& fact, int x, int y, int colour, const std::string& s) {
    setfillstyle(SOLID_FILL, BLACK);
    bar(0, 0, 639, 479);
    setcolor(WHITE);
    outtextxy(x, y, s.c_str());
    const auto& fb = platform::framebuffer();
    for (int py = y; py < y + 8; ++py)
        for (int px = x; px < x + 8 * int(s.size()) && px < 640; ++px) {
            bool lit = fb.pixels[py][px] != 0;
            if (lit != (shot.at(px, py) == colour))
                return say(fact, where(px, py, shot.at(px, py))
                                     .append(lit ? ", a glyph's pixel" : ", not a glyph's"));
        }
}

}  // namespace

// The screenshot named, or why not.
bool open_shot(int argc, char** argv, Shot& shot) {
    if (argc == 2 && read_shot(argv[1], shot) && shot.width == 640 && shot.height == 480) return true;
    std::fprintf(stderr, argc == 2 ? "png_facts: %s is not a 640 x 480 PNG\n"
                                   : "usage: png_facts SCREENSHOT < FACTS%s\n",
                 argc == 2 ? argv[1] : "");
    return false;
}

int main(int argc, char** argv) {
    Shot shot;
    if (!open_shot(argc, argv, shot)) return 2;
    setenv("JEUVIE_VIDEO", "none", 1);  // the font's pixels only: no window
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream in(line);
        std::string word;
        in >> word;
        int x1, y1, x2, y2, c;
        if (word == "pixel" && in >> x1 >> y1 >> c) {
            pixels(shot, line, x1, y1, x1, y1, c);
        } else if (word == "rect" && in >> x1 >> y1 >> x2 >> y2 >> c) {
            pixels(shot, line, x1, y1, x2, y2, c);
        } else if (word == "text" && in >> x1 >> y1 >> c) {
            std::string rest;
            std::getline(in >> std::ws, rest);
            text(shot, line, x1, y1, c, rest);
        } else if (word == "pixel" || word == "rect" || word == "text") {
            say(line, "not understood");
        }
    }
    closegraph();
    return wrong == 0 ? 0 : 1;
}
