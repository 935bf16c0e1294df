// disposition: where everything of the gallery stands on the 640 x 480
// screen. Widgets are given by the corner their init takes; their sizes
// follow from the toolkit (check box 11 x 11, radio centred in 11 x 11, text
// field 8 x mask + 11 by 18, combo field 131 x 16, button 8 x caption + 16
// by 16). Colours are palette numbers.
#pragma once

#include <cstdint>

#include "commun/couleurs.h"
#include "commun/zones.h"

namespace disposition {

// The applications' shared places and look, named here with the rest.
using commun::Point;
using commun::Rect;
using commun::couleur_conseil;
using commun::couleur_libelle;
using commun::couleur_section;
using commun::couleur_titre;
using commun::couleur_trait;

inline constexpr Point titre{8, 6};
inline constexpr int16_t trait_titre_y = 18;

// Left column: check boxes, radio buttons, text fields, combo list.
inline constexpr Point section_cases{16, 28};
inline constexpr Point cases[3] = {{24, 44}, {24, 60}, {24, 76}};  // top-left corners
inline constexpr int16_t cases_depart[3] = {0, 1, 0};
inline constexpr int16_t libelle_dx = 18;  // label right of a box or radio
inline constexpr int16_t libelle_dy = 2;   // below the box's top

inline constexpr Point section_radios{16, 100};
inline constexpr int16_t radios_x[3] = {29, 29, 29};  // centres
inline constexpr int16_t radios_y[3] = {121, 137, 153};
inline constexpr int16_t radios_depart = 1;

inline constexpr Point section_champs{16, 176};
inline constexpr int16_t champs_libelle_x = 24;
inline constexpr Point lettres{96, 192};
inline constexpr Point nombre{96, 214};
inline constexpr Point secret{96, 236};
inline constexpr const char* masque_lettres = "AAAAAAAAAAAA";
inline constexpr const char* masque_nombre = "-9999.99";
inline constexpr const char* masque_secret = "XXXXXXXXXX";
inline constexpr const char* depart_lettres = "";
inline constexpr const char* depart_nombre = "-0012.50";
inline constexpr const char* depart_secret = "motdepasse";

inline constexpr Point section_liste{16, 266};
inline constexpr Point liste{24, 282};
inline constexpr int16_t liste_depart = 0;  // the first day is the first choice

inline constexpr Point echap{16, 446};

// Right column: push buttons, help panel, the window that moves.
inline constexpr Point section_boutons{336, 28};
inline constexpr Point compter{344, 44};
inline constexpr Point aide{426, 44};
inline constexpr Point apropos{484, 44};
inline constexpr Point compteur{344, 68};
inline constexpr Rect compteur_zone{344, 68, 471, 75};  // room for the label and 5 digits

inline constexpr Point panneau{344, 84};  // help panel: corner, width, height
inline constexpr int16_t panneau_l = 280;
inline constexpr int16_t panneau_h = 84;
inline constexpr int16_t panneau_ligne_dx = 8;
inline constexpr int16_t panneau_ligne_dy = 22;
inline constexpr int16_t interligne = 12;

inline constexpr Point section_mobile{336, 180};
inline constexpr Point mobile_conseil{336, 192};
inline constexpr Rect zone_mobile{336, 206, 628, 424};  // its frame; the window moves inside
inline constexpr Rect mobile{352, 222, 532, 292};       // where the window starts
inline constexpr int16_t barre_titre_h = 25;            // title bar: y1 to y1 + 25

inline constexpr Point quitter{556, 440};

// Dialogs, drawn over the rest.
inline constexpr Rect confirmation{210, 190, 450, 270};
inline constexpr Rect fiche{190, 150, 450, 250};
inline constexpr Point fiche_ligne{205, 182};
inline constexpr Rect accueil{150, 150, 490, 290};
inline constexpr Point accueil_ligne{170, 186};
inline constexpr int couleur_texte_fenetre = 0;

// Status line at the bottom.
inline constexpr int16_t trait_etat_y = 460;
inline constexpr Rect barre_etat{0, 464, 639, 479};
inline constexpr Point texte_etat{8, 468};

}  // namespace disposition
