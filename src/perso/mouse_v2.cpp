// mouse_v2: thin functions over the DOS mouse driver (interrupt 33h).
//
// Every function writes r_ax and its own input registers only, so the other
// words of reg keep what the previous call left there. Reading functions make
// exactly one driver call. Limitations: no check that a driver is present;
// the one error reported is a start where no input can ever come;
// CACHE_MOUSE counts without bounds.
#include "perso/mouse_v2.h"

#include <cstdlib>

#include "perso/mouse_v2_registres.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "platform/graphics.h"
#include "langue/traduction.h"

namespace perso {

REGPACK reg;

}  // namespace perso

using perso::reg;

int16_t position_x;
int16_t position_y;
int16_t bouton;
int16_t CACHE_MOUSE;

namespace {

enum : uint16_t {
    kReset = 0x00,
    kShow = 0x01,
    kHide = 0x02,
    kQuery = 0x03,
    kMove = 0x04,
    kRangeX = 0x07,
    kRangeY = 0x08,
    kRatios = 0x0F,
    kExclusion = 0x10,
};

void call(uint16_t service) {
    reg.r_ax = service;
    intr(0x33, &reg);
}

void call_cx_dx(uint16_t service, int16_t cx, int16_t dx) {
    reg.r_cx = static_cast<uint16_t>(cx);
    reg.r_dx = static_cast<uint16_t>(dx);
    call(service);
}

// Plain ASCII, in French and in English: standard error may be read in any
// character set.
constexpr const char* kSansEntree = N_437(
    "Ce programme a besoin d'une fenetre ou d'un terminal : aucun affichage ne s'ouvre "
    "et l'entree standard n'est pas un terminal (une fenetre : JEUVIE_VIDEO=sdl et DISPLAY "
    "ou WAYLAND_DISPLAY ; le terminal : JEUVIE_VIDEO=terminal, lance depuis un terminal).");

// A program polling a mouse that nothing moves would wait for ever. Graphics
// mode ends first, so that the terminal, if it was drawn in, is given back
// before the message; the exit runs the machine's one exit sequence.
[[noreturn]] void end_without_input() {
    closegraph();
    platform::console_error(langue::Traduire437(kSansEntree));
    std::exit(1);
}

// One query; all three globals take the driver's answer.
void query() {
    call(kQuery);
    position_x = static_cast<int16_t>(reg.r_cx);
    position_y = static_cast<int16_t>(reg.r_dx);
    bouton = static_cast<int16_t>(reg.r_bx);
}

int16_t read_buttons() {
    call(kQuery);
    bouton = static_cast<int16_t>(reg.r_bx);
    return bouton;
}

// Signed comparisons, every bound included: a reversed rectangle holds nothing.
int16_t inside(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    return x1 <= position_x && position_x <= x2 && y1 <= position_y && position_y <= y2;
}

}  // namespace

// --- driver set-up ---------------------------------------------------------------

void InitMouse() {
    if (!platform::input_available()) end_without_input();
    call(kReset);
    CACHE_MOUSE = -1;
}

void FenetreMouseX(int16_t xmin, int16_t xmax) { call_cx_dx(kRangeX, xmin, xmax); }

void FenetreMouseY(int16_t ymin, int16_t ymax) { call_cx_dx(kRangeY, ymin, ymax); }

void FenetreMouseXY(int16_t xmin, int16_t ymin, int16_t xmax, int16_t ymax) {
    FenetreMouseX(xmin, xmax);
    FenetreMouseY(ymin, ymax);
}

void BlackFenetreMouseXY(int16_t xmin, int16_t ymin, int16_t xmax, int16_t ymax) {
    reg.r_si = static_cast<uint16_t>(xmax);
    reg.r_di = static_cast<uint16_t>(ymax);
    call_cx_dx(kExclusion, xmin, ymin);
}

void VitesseMouse(int16_t vx, int16_t vy) { call_cx_dx(kRatios, vx, vy); }

void InitVitesseMouse() { call_cx_dx(kRatios, 8, 16); }

// --- show and hide ---------------------------------------------------------------

void AfficheMouse() {
    call(kShow);
    ++CACHE_MOUSE;
}

void CacheMouse() {
    call(kHide);
    --CACHE_MOUSE;
}

void AfficheMouseAll() {
    while (CACHE_MOUSE < 0) AfficheMouse();
}

void CacheMouseAll() {
    while (CACHE_MOUSE > -1) CacheMouse();
}

// --- readings --------------------------------------------------------------------

int16_t MouseX() {
    call(kQuery);
    position_x = static_cast<int16_t>(reg.r_cx);
    return position_x;
}

int16_t MouseY() {
    call(kQuery);
    position_y = static_cast<int16_t>(reg.r_dx);
    return position_y;
}

int16_t MouseBouton() { return read_buttons(); }

void EtatMouse() { query(); }

void PositionMouse(int16_t x, int16_t y) {
    position_x = x;
    position_y = y;
    call_cx_dx(kMove, x, y);
}

int16_t BoutonGauche() { return read_buttons() == 1; }

int16_t BoutonDroite() { return read_buttons() == 2; }

int16_t DoubleBouton() { return read_buttons() == 3; }

// --- rectangle tests -------------------------------------------------------------

int16_t BoutonGaucheXY(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    query();
    return bouton == 1 && inside(x1, y1, x2, y2);
}

int16_t BoutonDroiteXY(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    query();
    return bouton == 2 && inside(x1, y1, x2, y2);
}

int16_t BoutonXY(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    query();
    return bouton >= 1 && inside(x1, y1, x2, y2);
}

int16_t CurseurXY(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    query();
    return inside(x1, y1, x2, y2);
}
