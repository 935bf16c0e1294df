// textes: every text the gallery shows, in French and in code page 437 (the
// font's accented letters: 0x82 e acute, 0x85 a grave, 0x88 e circumflex,
// 0x8A e grave, 0x90 capital E acute). Each escape stands in a literal of its
// own so that a following letter a-f is never read as a hex digit. Each is
// marked for the catalogue and read in the user's language (commun/texte.h).
#pragma once

#include "commun/texte.h"

namespace textes {

using commun::Texte;

inline constexpr Texte titre{N_437("Galerie des widgets de perso/gui_v2")};

inline constexpr Texte cases{N_437("Cases \x85" " cocher")};
inline constexpr Texte cases_noms[3] = {N_437("Son"), N_437("Grille"), N_437("Couleurs")};

inline constexpr Texte radios{N_437("Boutons radio : vitesse")};
inline constexpr Texte radios_noms[3] = {N_437("Lente"), N_437("Moyenne"), N_437("Rapide")};

inline constexpr Texte champs{N_437("Champs de texte")};
inline constexpr Texte champ_lettres{N_437("Lettres")};
inline constexpr Texte champ_nombre{N_437("Nombre")};
inline constexpr Texte champ_secret{N_437("Secret")};

inline constexpr Texte liste{N_437("Liste d\x82" "roulante : jour")};
inline constexpr const char jours[7][20] = {N_437("Lundi"), N_437("Mardi"), N_437("Mercredi"), N_437("Jeudi"), N_437("Vendredi"), N_437("Samedi"), N_437("Dimanche")};

inline constexpr Texte boutons{N_437("Boutons")};
inline constexpr Texte compter{N_437("Compter")};
inline constexpr Texte aide{N_437("Aide")};
inline constexpr Texte apropos{N_437("A propos")};
inline constexpr Texte compteur{N_437("Compteur : ")};

inline constexpr Texte aide_titre{N_437("Aide")};
inline constexpr Texte aide_lignes[5] = {
    N_437("Clic gauche : cocher, choisir,"),
    N_437("  appuyer, saisir (Entr\x82" "e)"),
    N_437("Bouton droit sur un titre :"),
    N_437("  d\x82" "placer la fen\x88" "tre"),
    N_437("\x90" "chap : quitter"),
};

inline constexpr Texte mobile{N_437("Fen\x88" "tre mobile")};
inline constexpr Texte mobile_conseil{N_437("(bouton droit sur son titre)")};
inline constexpr Texte mobile_titre{N_437("D\x82" "place-moi")};

inline constexpr Texte quitter{N_437("Quitter")};
inline constexpr Texte echap{N_437("\x90" "chap : quitter")};
inline constexpr Texte quitter_question{N_437("Quitter la galerie ?")};
inline constexpr Texte oui{N_437("Oui")};
inline constexpr Texte non{N_437("Non")};

inline constexpr Texte apropos_titre{N_437("A propos de la galerie")};
inline constexpr Texte apropos_lignes[2] = {
    N_437("Une d\x82" "monstration de la"),
    N_437("biblioth\x8A" "que perso de jeuvie"),
};
inline constexpr Texte ok{N_437("OK")};

inline constexpr Texte accueil_titre{N_437("Bienvenue dans la galerie")};
inline constexpr Texte accueil_lignes[3] = {
    N_437("Chaque widget de perso/gui_v2"),
    N_437("s'essaie ici \x85" " la souris"),
    N_437("et au clavier."),
};

inline constexpr Texte souris_x{N_437("Souris  x = ")};
inline constexpr Texte souris_y{N_437("  y = ")};
inline constexpr Texte souris_boutons{N_437("  boutons = ")};

}  // namespace textes
