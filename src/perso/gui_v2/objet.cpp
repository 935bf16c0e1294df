// objet: the base widget. A screen rectangle, three flags, and two saved
// screen areas on the heap (plan1 the background, plan2 the picture), so that
// a widget can be shown over anything, hidden without a trace, shown again
// without redrawing, and moved.
//
// Every operation that touches the screen hides the pointer first and shows it
// again at its end; the pairs nest. A rectangle too large for a saved area (or
// a heap with no room) gets an empty one: such a widget is then erased to the
// background colour where it would have been restored, and redrawn where its
// picture would have been put back. Limitations: no destructor, the saved
// areas are released only by the operations that replace them.
#include "perso/gui_v2/objet.h"

#include <cstdio>
#include <cstdlib>

#include "perso/gui_v2/graph.h"
#include "perso/mouse_v2.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "langue/traduction.h"

namespace {

// A saved area starts with its width and height in pixels, 16 bits each.
constexpr size_t kAreaHeader = 2 * sizeof(uint16_t);

// Graphics mode ends first, so that the message shows on the text screen
// (a terminal backend would otherwise print it on its alternate screen; the
// window console shows it in the window, which stays until a key).
[[noreturn]] void fail(const char* operation, const char* reason) {
    closegraph();
    char line[160];
    std::snprintf(line, sizeof line, _437("%s : %s"), operation, langue::Traduire437(reason));
    platform::console_error(line);
    std::exit(1);
}

// An area with no pixels that putimage accepts and draws nothing from; null
// only when even its header finds no room.
void* empty_area() {
    return std::calloc(1, kAreaHeader);
}

void* save_area(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    uint16_t size = imagesize(x1, y1, x2, y2);
    void* area = size >= kAreaHeader ? std::malloc(size) : nullptr;
    if (area == nullptr) return empty_area();
    getimage(x1, y1, x2, y2, area);
    return area;
}

// Width and height are stored little-endian, whatever the host.
bool has_pixels(const void* area) {
    if (area == nullptr) return false;
    const auto* header = static_cast<const unsigned char*>(area);
    unsigned width = header[0] | header[1] << 8;
    unsigned height = header[2] | header[3] << 8;
    return width != 0 && height != 0;
}

}  // namespace

// --- set-up, setters and getters -------------------------------------------------

void objet::init(int16_t xa, int16_t ya, int16_t xb, int16_t yb, int16_t act, int16_t sensitiv) {
    x1 = xa;
    x2 = xb;
    y1 = ya;
    y2 = yb;
    est_actif = act;
    visible = 0;
    sensitive = sensitiv;
    plan1 = nullptr;
    plan2 = nullptr;
}

void objet::mettre_x(int16_t x) { x1 = x; }
void objet::mettre_y(int16_t y) { y1 = y; }
void objet::mettre_largeur(int16_t l) { x2 = static_cast<int16_t>(x1 + l); }
void objet::mettre_hauteur(int16_t h) { y2 = static_cast<int16_t>(y1 + h); }
int16_t objet::obtenir_x() const { return x1; }
int16_t objet::obtenir_y() const { return y1; }
int16_t objet::obtenir_largeur() const { return static_cast<int16_t>(x2 - x1); }
int16_t objet::obtenir_hauteur() const { return static_cast<int16_t>(y2 - y1); }
void objet::mettre_actif(int16_t act) { est_actif = act; }
int16_t objet::obtenir_actif() const { return est_actif; }
void objet::enabl() { sensitive = 1; }
void objet::disabl() { sensitive = 0; }
int16_t objet::est_visible() const { return visible; }
int16_t objet::est_sensitive() const { return sensitive; }

// --- hit tests: the mouse is read even when the widget is not sensitive ----------

int16_t objet::curseur() { return CurseurXY(x1, y1, x2, y2); }

int16_t objet::clicgauche() {
    int16_t hit = BoutonGaucheXY(x1, y1, x2, y2);
    return hit != 0 && sensitive != 0;
}

int16_t objet::clicdroit() {
    int16_t hit = BoutonDroiteXY(x1, y1, x2, y2);
    return hit != 0 && sensitive != 0;
}

int16_t objet::clic() {
    int16_t hit = BoutonGaucheXY(x1, y1, x2, y2);
    if (hit == 0) hit = BoutonDroiteXY(x1, y1, x2, y2);
    return hit != 0 && sensitive != 0;
}

// --- saved areas -----------------------------------------------------------------

void* objet::memoriser(int16_t plan) {
    CacheMouse();
    void*& slot = plan == 1 ? plan1 : plan2;
    std::free(slot);
    slot = nullptr;
    if (obtenir_actif() == 1) fail("objet::memoriser", N_437("widget actif, zone non sauvegardee"));
    void* area = save_area(x1, y1, x2, y2);
    AfficheMouse();
    return area;
}

// The rectangle in the background colour, with the solid fill; the caller
// hides the pointer around it.
static void fill_background(const objet& o) {
    setfillpattern(Gray50, getbkcolor());
    bar(o.obtenir_x(), o.obtenir_y(), o.obtenir_x() + o.obtenir_largeur(),
        o.obtenir_y() + o.obtenir_hauteur());
}

void objet::effacer() {
    CacheMouse();
    fill_background(*this);
    std::free(plan1);
    plan1 = nullptr;
    AfficheMouse();
}

void objet::maj() {
    CacheMouse();
    if (plan1 != nullptr) putimage(x1, y1, plan1, COPY_PUT);
    AfficheMouse();
    std::free(plan2);
    plan2 = nullptr;
}

void objet::restaurer() {
    CacheMouse();
    putimage(x1, y1, plan1, COPY_PUT);
    AfficheMouse();
}

// --- showing, hiding, moving -----------------------------------------------------

void objet::hide() {
    if (visible != 1) return;
    plan2 = memoriser(2);
    if (plan1 == nullptr)
        effacer();
    else if (has_pixels(plan1))
        restaurer();
    else {
        CacheMouse();
        fill_background(*this);
        AfficheMouse();
    }
    visible = 0;
}

void objet::view() {
    plan1 = memoriser(1);
    if (!has_pixels(plan2)) {
        tracer();
        plan2 = memoriser(2);
    } else {
        CacheMouse();
        putimage(obtenir_x(), obtenir_y(), plan2, COPY_PUT);
        AfficheMouse();
    }
    visible = 1;
}

void objet::deplacer(int16_t x, int16_t y) {
    CacheMouse();
    if (plan2 == nullptr) plan2 = memoriser(2);
    if (plan1 == nullptr) fail("objet::deplacer", N_437("aucun fond sauvegarde, widget jamais affiche"));
    if (has_pixels(plan1))
        putimage(obtenir_x(), obtenir_y(), plan1, COPY_PUT);
    else
        fill_background(*this);
    int16_t largeur = obtenir_largeur();
    int16_t hauteur = obtenir_hauteur();
    mettre_x(static_cast<int16_t>(obtenir_x() + x));
    mettre_y(static_cast<int16_t>(obtenir_y() + y));
    mettre_largeur(largeur);
    mettre_hauteur(hauteur);
    tracer();
    AfficheMouse();
}

void objet::tracer() {}
