// textes: every text the gallery shows, in French and in code page 437 (the
// font's accented letters: 0x82 e acute, 0x85 a grave, 0x88 e circumflex,
// 0x8A e grave, 0x90 capital E acute). Each escape stands in a literal of its
// own so that a following letter a-f is never read as a hex digit.
#pragma once

namespace textes {

inline constexpr const char* titre = "Galerie des widgets de perso/gui_v2";

inline constexpr const char* cases = "Cases \x85" " cocher";
inline constexpr const char* cases_noms[3] = {"Son", "Grille", "Couleurs"};

inline constexpr const char* radios = "Boutons radio : vitesse";
inline constexpr const char* radios_noms[3] = {"Lente", "Moyenne", "Rapide"};

inline constexpr const char* champs = "Champs de texte";
inline constexpr const char* champ_lettres = "Lettres";
inline constexpr const char* champ_nombre = "Nombre";
inline constexpr const char* champ_secret = "Secret";

inline constexpr const char* liste = "Liste d\x82" "roulante : jour";
inline constexpr const char jours[7][20] = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};

inline constexpr const char* boutons = "Boutons";
inline constexpr const char* compter = "Compter";
inline constexpr const char* aide = "Aide";
inline constexpr const char* apropos = "A propos";
inline constexpr const char* compteur = "Compteur : ";

inline constexpr const char* aide_titre = "Aide";
inline constexpr const char* aide_lignes[5] = {
    "Clic gauche : cocher, choisir,",
    "  appuyer, saisir (Entr\x82" "e)",
    "Bouton droit sur un titre :",
    "  d\x82" "placer la fen\x88" "tre",
    "\x90" "chap : quitter",
};

inline constexpr const char* mobile = "Fen\x88" "tre mobile";
inline constexpr const char* mobile_conseil = "(bouton droit sur son titre)";
inline constexpr const char* mobile_titre = "D\x82" "place-moi";

inline constexpr const char* quitter = "Quitter";
inline constexpr const char* echap = "\x90" "chap : quitter";
inline constexpr const char* quitter_question = "Quitter la galerie ?";
inline constexpr const char* oui = "Oui";
inline constexpr const char* non = "Non";

inline constexpr const char* apropos_titre = "A propos de la galerie";
inline constexpr const char* apropos_lignes[2] = {
    "Une d\x82" "monstration de la",
    "biblioth\x8A" "que perso de jeuvie",
};
inline constexpr const char* ok = "OK";

inline constexpr const char* accueil_titre = "Bienvenue dans la galerie";
inline constexpr const char* accueil_lignes[3] = {
    "Chaque widget de perso/gui_v2",
    "s'essaie ici \x85" " la souris",
    "et au clavier.",
};

inline constexpr const char* souris_x = "Souris  x = ";
inline constexpr const char* souris_y = "  y = ";
inline constexpr const char* souris_boutons = "  boutons = ";

}  // namespace textes
