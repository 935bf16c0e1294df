// textes: every text the editor shows, in French and in code page 437 (the
// font's accented letters: 0x82 e acute, 0x85 a grave, 0x88 e circumflex,
// 0x8A e grave, 0x90 capital E acute). Each escape stands in a literal of its
// own so that a following letter a-f is never read as a hex digit.
#pragma once

namespace textes {

inline constexpr const char* titre = "\x90" "diteur du jeu de la vie";

// On standard error, in plain ASCII, when nothing can bring the mouse or a key.
inline constexpr const char* sans_entree =
    "L'editeur a besoin d'une fenetre ou d'un terminal : aucun affichage ne s'ouvre "
    "et l'entree standard n'est pas un terminal.\n";

// Refusals of a file, in the dialog that says why.
inline constexpr const char* sans_nom = "Aucun nom de fichier";
inline constexpr const char* introuvable = "Fichier introuvable";
inline constexpr const char* illisible = "Fichier illisible";
inline constexpr const char* dossier = "C'est un dossier";
inline constexpr const char* tube = "Un tube n'est jamais lu ni \x82" "crit";
inline constexpr const char* non_valide = "Donn\x82" "e non valide (motif trop grand ?)";
inline constexpr const char* sauvegarde_impossible = "Sauvegarde impossible";

}  // namespace textes
