// combolist: the drop-down list. A white field of 131 x 16 pixels shows the
// choice beside an arrow button; actif drops a box of up to ten entries below
// it over a saved screen area and closes it again; clicgauche on a row makes
// that entry the choice and closes the box.
//
// The area under the box lives in the toolkit's one pair (size, arrow), so one
// list at a time may be open: while one is, no other opens, and a list closes
// without putting anything back unless it saved the area itself (a list made
// already open saved nothing). When the area cannot be had the box stays
// closed. Texts over 19 characters are cut, and at most ten entries are kept.
// What is drawn stays inside the list: the choice is drawn cut before the
// arrow button, each entry inside the box's outline (14 and 16 characters of
// the 8-pixel font at the width of 130), so that the area saved under the box
// is all the box ever covers.
// Limitation: the choice need not be an entry.
#include "perso/gui_v2/combolist.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "perso/gui_v2/combolist_zone.h"
#include "perso/gui_v2/graph.h"
#include "perso/mouse_v2.h"
#include "platform/graphics.h"

namespace perso {

uint16_t size = 0;
void* arrow = nullptr;

}  // namespace perso

using perso::arrow;
using perso::size;

namespace {

constexpr int16_t kRows = 10;
constexpr size_t kChars = 19;  // characters of an entry or of the choice

const combolist* owner = nullptr;  // the list whose area (size, arrow) holds

void copy_cut(char (&dest)[kChars + 1], const char* source) {
    size_t n = strnlen(source, kChars);
    std::memmove(dest, source, n);
    dest[n] = '\0';
}

constexpr int kGlyph = 8;  // pixels of a character of the font, across

// s at (x, y), as many of its characters as end before the column limit.
void draw_before(int x, int y, const char* s, int limit) {
    int room = std::max(0, (limit - x) / kGlyph);
    char cut[kChars + 1];
    size_t n = strnlen(s, std::min(static_cast<size_t>(room), kChars));
    std::memcpy(cut, s, n);
    cut[n] = '\0';
    outtextxy(x, y, cut);
}

// The choice in the field, in the colour set, ending before the arrow button.
void draw_choice(const combolist& c, const char* choix) {
    int x1 = c.obtenir_x();
    draw_before(x1 + 2, c.obtenir_y() + 4, choix, x1 + c.obtenir_largeur() - 14);
}

}  // namespace

// --- entries and choice ---------------------------------------------------------------

void combolist::init(const char tb[][20], int16_t nb, int16_t i_x, int16_t i_y, const char* i_choix,
                     int16_t act, int16_t sensitiv) {
    objet::init(i_x, i_y, static_cast<int16_t>(i_x + 130), static_cast<int16_t>(i_y + 15), act,
                sensitiv);
    nbelem = nb < 0 ? 0 : nb > kRows ? kRows : nb;
    std::memset(liste, 0, sizeof liste);
    for (int16_t i = 0; i < nbelem; ++i) copy_cut(liste[i], tb[i]);
    copy_cut(choix, i_choix);
}

int16_t combolist::obtenir_nbelem() const {
    return nbelem;
}

void combolist::obtenir_choix(char* ch) const {
    std::memcpy(ch, choix, std::strlen(choix) + 1);
}

void combolist::mettre_choix(const char* ch) {
    copy_cut(choix, ch);
}

int16_t combolist::obtenir_indice_elem(const char* ch) const {
    int16_t found = 0;
    for (int16_t i = 0; i < nbelem; ++i)
        if (std::strcmp(liste[i], ch) == 0) found = static_cast<int16_t>(i + 1);
    return found;
}

int16_t combolist::obtenir_elem_pos(char* ch, int16_t pos) const {
    if (pos < 1 || pos > nbelem) return 0;
    std::memcpy(ch, liste[pos - 1], std::strlen(liste[pos - 1]) + 1);
    return 1;
}

int16_t combolist::mettre_elem_pos(const char* ch, int16_t pos) {
    if (pos < 1 || pos > nbelem) return 0;
    copy_cut(liste[pos - 1], ch);
    return 1;
}

int16_t combolist::ajout(const char* ch) {
    if (nbelem >= kRows) return 0;
    copy_cut(liste[nbelem], ch);
    ++nbelem;
    return 1;
}

int16_t combolist::retrait(char* ch) {
    if (nbelem <= 1) return 0;
    --nbelem;
    std::memcpy(ch, liste[nbelem], std::strlen(liste[nbelem]) + 1);
    return 1;
}

// --- drawing ------------------------------------------------------------------------

void combolist::tracer() {
    int16_t x1 = obtenir_x(), y1 = obtenir_y();
    int16_t x2 = static_cast<int16_t>(x1 + obtenir_largeur()),
            y2 = static_cast<int16_t>(y1 + obtenir_hauteur());
    setfillpattern(Gray50, WHITE);
    bar(x1, y1, x2, y2);
    setcolor(BLACK);
    rectangle(x1, y1, x2, y2);
    bt1.init(static_cast<int16_t>(x2 - 14), static_cast<int16_t>(y1 + 2),
             static_cast<int16_t>(x2 - 2), static_cast<int16_t>(y2 - 2), 0, 1);
    bt1.tracer();
    setcolor(BLACK);
    line(x2 - 11, y1 + 6, x2 - 5, y1 + 6);
    line(x2 - 11, y1 + 6, x2 - 8, y1 + 9);
    line(x2 - 5, y1 + 6, x2 - 8, y1 + 9);
    setfillstyle(SOLID_FILL, BLACK);
    floodfill(x2 - 8, y1 + 7, BLACK);
    setcolor(BLACK);
    draw_choice(*this, choix);
}

// Saves the area under the box into the pair and draws the box; stays closed
// when another list holds the pair or the area cannot be had.
void combolist::ouvrir() {
    int16_t x1 = obtenir_x(), y1 = obtenir_y();
    int16_t x2 = static_cast<int16_t>(x1 + obtenir_largeur()),
            y2 = static_cast<int16_t>(y1 + obtenir_hauteur());
    int bottom = y1 + 18 + 10 * nbelem;
    if (owner != nullptr && owner != this) return;
    if (owner == this) std::free(arrow);  // flag cleared behind our back: the old area is ours
    owner = nullptr;
    arrow = nullptr;
    uint16_t bytes = imagesize(x1, y1 + 18, x2, bottom);
    void* area = bytes == 0 ? nullptr : std::malloc(bytes);
    if (area == nullptr) return;
    getimage(x1, y1 + 18, x2, bottom, area);
    size = bytes;
    arrow = area;
    owner = this;
    bt1.mettre_actif(1);
    bt1.actif();
    setfillpattern(Gray50, WHITE);
    bar(x1, y2 + 3, x2, y2 + 3 + 10 * nbelem);
    setcolor(BLACK);
    rectangle(x1, y2 + 3, x2, y2 + 3 + 10 * nbelem);
    for (int16_t i = 0; i < nbelem; ++i) draw_before(x1 + 2, y2 + 5 + 10 * i, liste[i], x2);
    mettre_actif(1);
}

// Raises the arrow button and puts back the area, if this list saved it.
void combolist::fermer() {
    bt1.mettre_actif(0);
    bt1.actif();
    if (owner == this) {
        putimage(obtenir_x(), obtenir_y() + 18, arrow, COPY_PUT);
        std::free(arrow);
        arrow = nullptr;
        owner = nullptr;
    }
    mettre_actif(0);
}

void combolist::actif() {
    CacheMouse();
    if (obtenir_actif() == 0)
        ouvrir();
    else
        fermer();
    AfficheMouse();
}

// --- hit tests ------------------------------------------------------------------------

namespace {

using PointerTest = int16_t (*)(int16_t, int16_t, int16_t, int16_t);

// The rows of the open box: (x1, y1 + 18) to (x2, y1 + 17 + 10 n).
bool rows_hit(const combolist& c, PointerTest test) {
    int16_t x1 = c.obtenir_x(), y1 = c.obtenir_y();
    return test(x1, static_cast<int16_t>(y1 + 18), static_cast<int16_t>(x1 + c.obtenir_largeur()),
                static_cast<int16_t>(y1 + 17 + 10 * c.obtenir_nbelem())) == 1;
}

bool within_rows(const combolist& c, int16_t y) {
    int top = c.obtenir_y() + 18;
    return y >= top && y < top + 10 * c.obtenir_nbelem();
}

int16_t position_at(const combolist& c, int16_t y) {
    return static_cast<int16_t>((y - c.obtenir_y() - 18) / 10 + 1);
}

}  // namespace

int16_t combolist::clicgauche() {
    if (!rows_hit(*this, BoutonGaucheXY) || est_sensitive() == 0 || obtenir_actif() == 0) return 0;
    int16_t seen = position_at(*this, position_y);
    CacheMouse();
    setcolor(WHITE);
    draw_choice(*this, choix);
    int16_t y = MouseY();
    int16_t chosen = within_rows(*this, y) ? position_at(*this, y) : seen;
    copy_cut(choix, liste[chosen - 1]);
    setcolor(BLACK);
    draw_choice(*this, choix);
    actif();
    AfficheMouse();
    int16_t y_after = MouseY();
    return within_rows(*this, y_after) ? position_at(*this, y_after) : chosen;
}

int16_t combolist::clicdroit() {
    if (!rows_hit(*this, BoutonDroiteXY) || est_sensitive() == 0 || obtenir_actif() == 0) return 0;
    return position_at(*this, MouseY());
}

int16_t combolist::clic() {
    if (!rows_hit(*this, BoutonXY) || est_sensitive() == 0 || obtenir_actif() == 0) return 0;
    return position_at(*this, MouseY());
}

int16_t combolist::curseur() {
    if (!rows_hit(*this, CurseurXY) || obtenir_actif() == 0) return 0;
    return position_at(*this, MouseY());
}
