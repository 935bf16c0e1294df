// text: the masked one-line input field. A left click inside a sensitive
// field runs an edit that owns the keyboard until Enter: typing overwrites
// under the mask, the arrows move the caret, Delete blanks a character. The
// pointer stays hidden for the whole edit and the mouse is not read.
//
// A close of the window that the program asked to be told of ends the edit
// as Enter does, and is left for the program to take.
//
// Limitations: no insertion, no Backspace, no way out but Enter; the field
// must have been drawn before an edit, since text is erased by redrawing it in
// the white of the box. A mask or contents over 64 characters are cut to 64.
#include "perso/gui_v2/text.h"

#include <cstring>

#include "perso/chaine.h"
#include "perso/gui_v2/graph.h"
#include "perso/mouse_v2.h"
#include "platform/console.h"
#include "platform/graphics.h"

namespace {

constexpr int kMax = 64;  // characters of txt and format
constexpr int kEnter = 13;
constexpr int kLeft = 75;
constexpr int kRight = 77;
constexpr int kDelete = 83;

void copy_cut(char (&dest)[kMax + 1], const char* source) {
    size_t n = strnlen(source, kMax);
    std::memmove(dest, source, n);
    dest[n] = '\0';
}

// What the field shows: the contents, or as many stars as they have.
struct Display {
    char s[kMax + 1];
};

Display display_of(const text& t) {
    Display d;
    if (t.password == 1) {
        size_t n = strnlen(t.txt, kMax);
        std::memset(d.s, '*', n);
        d.s[n] = '\0';
    } else {
        copy_cut(d.s, t.txt);
    }
    return d;
}

// Whether the mask character m takes the typed key code ch (a byte). Codes
// past 127 are negative as characters and fit no class.
bool accepts(char m, int ch) {
    char c = static_cast<char>(ch);
    switch (m) {
        case '9':
            return EstNumerique(c) == 1;
        case 'A':
            return EstAlphabetique(c) == 1 || c == ' ';
        case 'X':
            return EstAlphanumerique(c) == 1 || c == ' ';
        case '-':
            return EstNumerique(c) == 1 || c == '+' || c == '-';
        case '.':
            return c == '.';
        default:
            return false;
    }
}

// One edit's drawing steps over the field's rectangle.
class Edit {
public:
    explicit Edit(text& t) : t_(t), x_(t.obtenir_x() + 5), y_(t.obtenir_y() + 5) {}

    void run() {
        if (t_.txt[0] != '\0') caret();
        int ch = 0;
        while (ch != kEnter) {
            ch = next_key();
            if (ch == 0) {
                ch = next_key();
                extended(ch);
            } else if (ch != kEnter) {
                typed(ch);
            }
        }
        erase();
        grey();
    }

private:
    static int next_key() {
        while (kbhit() == 0) {
            if (platform::window_close_waiting()) return kEnter;
        }
        return getch();
    }

    int length() const { return static_cast<int>(strnlen(t_.txt, kMax)); }
    bool has_char_at_pos() const { return t_.txt[pos_] != '\0'; }

    void draw_display(int colour) {
        setcolor(colour);
        outtextxy(x_, y_, display_of(t_).s);
    }
    void erase() { draw_display(WHITE); }
    void grey() { draw_display(LIGHTGRAY); }
    void caret() {
        if (!has_char_at_pos()) return;
        char tmp[2] = {t_.password == 1 ? '*' : t_.txt[pos_], '\0'};
        setcolor(BLACK);
        outtextxy(x_ + 8 * pos_, y_, tmp);
    }
    void redraw_after(void (Edit::*change)()) {
        erase();
        (this->*change)();
        grey();
        caret();
    }

    void left() { --pos_; }
    void right() { ++pos_; }
    void blank() {
        t_.txt[pos_] = ' ';
        if (pos_ > 0) --pos_;
    }

    void extended(int code) {
        if (code == kLeft && pos_ > 0)
            redraw_after(&Edit::left);
        else if (code == kRight && has_char_at_pos())
            redraw_after(&Edit::right);
        else if (code == kDelete && has_char_at_pos())
            redraw_after(&Edit::blank);
    }

    void typed(int ch) {
        int mask_length = static_cast<int>(strnlen(t_.format, kMax));
        if (pos_ >= mask_length || !accepts(t_.format[pos_], ch)) return;
        erase();
        if (pos_ == length()) t_.txt[pos_ + 1] = '\0';
        t_.txt[pos_] = static_cast<char>(ch);
        grey();
        if (pos_ + 1 != mask_length) ++pos_;
        caret();
    }

    text& t_;
    int x_, y_;
    int pos_ = 0;
};

}  // namespace

void text::init(int16_t xa, int16_t ya, const char* form, const char* txa, int16_t passw,
                int16_t sensitif) {
    copy_cut(format, form);
    copy_cut(txt, txa);
    int16_t width = static_cast<int16_t>(8 * std::strlen(format) + 10);
    objet::init(xa, ya, static_cast<int16_t>(xa + width), static_cast<int16_t>(ya + 17), 0,
                sensitif);
    password = passw;
}

void text::tracer() {
    int16_t x1 = obtenir_x(), y1 = obtenir_y();
    int16_t x2 = static_cast<int16_t>(x1 + obtenir_largeur()),
            y2 = static_cast<int16_t>(y1 + obtenir_hauteur());
    CacheMouse();
    setfillpattern(Gray50, WHITE);
    bar(x1, y1, x2, y2);
    setcolor(BLACK);
    rectangle(x1, y1, x2, y2);
    outtextxy(x1 + 5, y1 + 5, display_of(*this).s);
    AfficheMouse();
}

void text::actif() {
    CacheMouse();
    setcolor(LIGHTGRAY);
    outtextxy(obtenir_x() + 5, obtenir_y() + 5, display_of(*this).s);
    AfficheMouse();
}

int16_t text::clicgauche() {
    if (est_sensitive() == 0) return 0;
    int16_t x1 = obtenir_x(), y1 = obtenir_y();
    if (BoutonGaucheXY(x1, y1, static_cast<int16_t>(x1 + obtenir_largeur()),
                       static_cast<int16_t>(y1 + obtenir_hauteur())) != 1)
        return 0;
    actif();
    CacheMouse();
    Edit(*this).run();
    AfficheMouse();
    return 1;
}
