// editeur_fixture: the editor built headless on the frame buffer and driven
// one turn of its loop at a time through the simulation seam (a key, an
// extended key, a click), with what the screen shows read back: a pixel, a
// text in the 8 x 8 font, the keyboard's yellow frame around a widget.
// Every test ends with the pointer shown: the show counter must be balanced.
// Besides: the editor's key codes, a cell by its row and column, its centre
// on the screen, and the model's grid as the test's own Grille.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "disposition.h"
#include "editeur.h"
#include "perso/mouse_v2.h"
#include "platform/events/keyboard.h"
#include "platform/testing.h"
#include "support/glyphs.h"
#include "support/grid.h"
#include "support/widget_fixture.h"

namespace editeur_essai {

namespace d = disposition;
inline constexpr d::Point kRepos{600, 440};  // bare screen: nothing answers a click here
inline constexpr int kEntree = 13, kEchap = 27, kTab = 9, kRetour = 8;
inline constexpr int kMajTab = 15, kHaut = 72, kBas = 80, kF1 = 59, kF2 = 60;  // extended
inline constexpr int kCtrlO = 15, kCtrlS = 19, kCtrlZ = 26;

inline int16_t cell(int r, int c) { return int16_t(r * kColonnes + c); }  // row r, column c
inline d::Point centre(int16_t c) {                                       // the cell's centre on the screen
    return {int16_t(d::grille_x + d::cote * (c % kColonnes) + d::cote / 2),
            int16_t(d::grille_y + d::cote * (c / kColonnes) + d::cote / 2)};
}
inline Grille de(const int16_t* t) {  // a grid of kCellules cells, copied
    Grille g;
    std::copy(t, t + kCellules, g.begin());
    return g;
}

class EditeurFixture : public WidgetFixture {
  protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        platform::key_clear();
        editeur_init(e);
        e.horloge = [this] { return temps; };
        editeur_tracer(e);
        aller(kRepos);
    }

    void TearDown() override {
        EXPECT_EQ(CACHE_MOUSE, 0) << "the editor left the pointer hidden";
        EXPECT_EQ(sim_mouse_show_level(), 0);
        editeur_liberer(e);
        WidgetFixture::TearDown();
    }

    Etape aller(d::Point p, int16_t boutons = 0) {
        sim_mouse(p.x, p.y, boutons);
        return editeur_pas(e);
    }
    Etape cliquer(d::Point p, int16_t bouton = 1) {
        aller(p, bouton);
        return aller(p, 0);
    }
    Etape touche(int code) {
        sim_key(code);
        return aller(kRepos);
    }
    Etape etendue(int scan) {
        sim_key(0);
        sim_key(scan);
        return aller(kRepos);
    }
    void taper(const std::string& s) {
        for (char c : s) touche(static_cast<unsigned char>(c));
    }
    void effacer_nom(fenetre_fichier& f) {
        for (size_t n = f.saisie.size(); n > 0; --n) touche(kRetour);
    }

    static int px(int x, int y) { return platform::framebuffer().pixels[y][x]; }

    // s written with its top-left corner at (x, y): its glyph pixels in
    // couleur, the others of its cells in another colour.
    static ::testing::AssertionResult ecrit(int x, int y, const std::string& s, int couleur) {
        Glyphs g(s);
        for (int dy = 0; dy < 8; ++dy)
            for (int dx = 0; dx < 8 * int(s.size()); ++dx)
                if ((px(x + dx, y + dy) == couleur) != g.lit(dx, dy))
                    return ::testing::AssertionFailure()
                           << "\"" << s << "\" at (" << x << ", " << y << "): pixel (" << x + dx
                           << ", " << y + dy << ") is " << px(x + dx, y + dy);
        return ::testing::AssertionSuccess();
    }

    // The keyboard's frame, 2 and 3 pixels outside o: every pixel of its two
    // lines yellow, or none of them.
    static int pixels_du_cadre(const objet& o) {
        int jaunes = 0;
        for (int m = 2; m <= 3; ++m) {
            int x1 = o.obtenir_x() - m, y1 = o.obtenir_y() - m;
            int x2 = o.obtenir_x() + o.obtenir_largeur() + m,
                y2 = o.obtenir_y() + o.obtenir_hauteur() + m;
            for (int x = x1; x <= x2; ++x) jaunes += (px(x, y1) == 14) + (px(x, y2) == 14);
            for (int y = y1 + 1; y < y2; ++y) jaunes += (px(x1, y) == 14) + (px(x2, y) == 14);
        }
        return jaunes;
    }
    static int longueur_du_cadre(const objet& o) {
        int n = 0;
        for (int m = 2; m <= 3; ++m)
            n += 2 * (o.obtenir_largeur() + 2 * m + 1) + 2 * (o.obtenir_hauteur() + 2 * m - 1);
        return n;
    }
    static bool encadre(const objet& o) { return pixels_du_cadre(o) == longueur_du_cadre(o); }
    static bool sans_cadre(const objet& o) { return pixels_du_cadre(o) == 0; }

    int64_t temps = 1000000;
    Editeur e{};
};

}  // namespace editeur_essai
