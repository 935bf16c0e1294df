// disposition: where everything of the editor stands on the 640 x 480
// screen. The grid at the left, drawn as the game draws its own (white lines
// on black, live cells as white circles) with 12-pixel cells; the panel of
// widgets at the right; the status lines under the grid. Widgets are given by
// the corner their init takes (a radio by its centre); colours are palette
// numbers.
#pragma once

#include <cstddef>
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

inline constexpr int couleur_grille = 15;   // the game's white lines
inline constexpr int couleur_vie = 15;      // the game's white circles
inline constexpr int couleur_curseur = 14;  // the cursor cell's frame, yellow
inline constexpr int couleur_texte_fenetre = 0;
inline constexpr int couleur_focus = 14;        // the frame of where the keys go, yellow
inline constexpr int couleur_fond_fenetre = 3;  // a dialog's body, cyan: the frame's erasing colour
inline constexpr int couleur_avis = 4;          // a dialog's warning, red on the cyan
inline constexpr int16_t marge_focus = 2;       // the frame's lines 2 and 3 pixels outside

inline constexpr Point titre{8, 6};
inline constexpr int16_t trait_titre_y = 18;

// The grid: line k of the columns at x = grille_x + cote * k, of the rows at
// y = grille_y + cote * k; the cell in row r and column c lies between them,
// its circle centred in it.
inline constexpr int16_t grille_x = 4;
inline constexpr int16_t grille_y = 24;
inline constexpr int16_t cote = 12;
inline constexpr int16_t rayon = 4;
inline constexpr Rect grille{4, 24, 4 + 39 * 12, 24 + 29 * 12};  // 4..472 by 24..372

// The panel.
inline constexpr int16_t panneau_x = 484;
inline constexpr Point section_vitesse{484, 24};
inline constexpr int16_t radios_x[4] = {493, 493, 493, 493};  // centres
inline constexpr int16_t radios_y[4] = {44, 60, 76, 92};
inline constexpr int16_t libelle_dx = 13;  // a radio's label right of its centre
inline constexpr int16_t libelle_dy = -3;  // above its centre

inline constexpr Point section_commandes{484, 110};
inline constexpr Point marche{484, 124};
inline constexpr Point pas{556, 124};
inline constexpr Point depart{484, 146};
inline constexpr Point vider{556, 146};
inline constexpr Point annuler{484, 168};
inline constexpr Point refaire{560, 168};
inline constexpr Point hasard{484, 190};

inline constexpr Point section_graine{484, 214};
inline constexpr Point graine{540, 210};
inline constexpr const char* masque_graine = "99999";

inline constexpr Point arret{484, 236};  // the check box; its label beside
inline constexpr int16_t case_libelle_dx = 18;
inline constexpr int16_t case_libelle_dy = 2;

inline constexpr Point section_fichiers{484, 258};
inline constexpr Point ouvrir{484, 272};
inline constexpr Point sauver{556, 272};
inline constexpr Point aide{484, 300};
inline constexpr Point quitter{540, 300};

// Status under the grid, and the bottom line.
inline constexpr Point etat_generation{8, 382};
inline constexpr Point etat_destin{8, 396};
inline constexpr Point etat_jeu{8, 410};
inline constexpr Point etat_message{8, 428};
inline constexpr Rect zone_etat{0, 380, 639, 456};
inline constexpr int16_t trait_etat_y = 460;
inline constexpr Rect barre_etat{0, 464, 639, 479};
inline constexpr Point texte_etat{8, 468};

// The population's curve, between the status lines and the bottom line: one
// column a pixel, each bar rising from courbe_base (16 rows at most), the
// base line under them, and under it the mark of the generation shown.
inline constexpr int16_t courbe_x = 8;           // the first column
inline constexpr int16_t courbe_largeur = 624;   // columns: x = 8 to 631
inline constexpr int16_t courbe_haut = 438;      // a full bar's top row
inline constexpr int16_t courbe_base = 453;      // every bar's bottom row
inline constexpr int16_t courbe_trait_y = 454;   // the base line, dark grey
inline constexpr int16_t marque_haut = 456;      // the mark's rows, yellow
inline constexpr int16_t marque_bas = 458;
inline constexpr int couleur_courbe = 10;        // light green bars
inline constexpr int couleur_marque = 14;        // yellow: the generation shown's bars and mark

// The help panel and the dialogs, drawn over the grid. The panel shows as
// many lines of keys as fit above its foot line, which tells its page; the
// keys go on over as many pages as they need.
inline constexpr Point panneau{92, 48};
inline constexpr int16_t panneau_l = 456;  // its saved area must stay under 64 KiB: 229 bytes a row
inline constexpr int16_t panneau_h = 282;  // 283 rows: 64 811 bytes
inline constexpr int16_t panneau_ligne_dx = 12;
inline constexpr int16_t panneau_ligne_dy = 24;
inline constexpr int16_t interligne = 12;
inline constexpr int16_t panneau_pied_dy = 22;   // the foot's separating line, above the bottom
inline constexpr int16_t panneau_lignes =  // lines of keys a page
    (panneau_h - panneau_ligne_dy - panneau_pied_dy) / interligne;
inline constexpr size_t panneau_colonnes = (panneau_l - 2 * panneau_ligne_dx) / 8;  // a line's

inline constexpr Rect dialogue{100, 90, 420, 300};  // open and save
inline constexpr Point dialogue_nom_libelle{116, 124};
inline constexpr Point dialogue_nom{116, 136};         // the name field, 29 characters shown
inline constexpr Point dialogue_liste_libelle{116, 166};
inline constexpr Point dialogue_liste{116, 178};       // the combo list
inline constexpr Point dialogue_suite{260, 178};       // the catalogue's next ten
inline constexpr Point dialogue_ligne{116, 206};       // the open's catalogue line, three lines
inline constexpr Rect zone_ligne{108, 204, 412, 237};  // cleared before it is written
inline constexpr size_t colonnes_ligne = 37;           // characters of those lines: x = 116 to 411
inline constexpr Point dialogue_avis{116, 242};        // the save's warning, two lines
inline constexpr Rect zone_avis{108, 240, 412, 263};   // cleared before it is written
inline constexpr Rect question{140, 170, 440, 270};    // replace, quit
inline constexpr Point question_ligne{156, 202};
inline constexpr Rect message{116, 164, 464, 266};     // why a file was refused
inline constexpr Point message_ligne{130, 196};        // its first of three lines, interligne apart

}  // namespace disposition
