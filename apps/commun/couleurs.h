// couleurs: the colours of the applications' own labels and lines, as the
// toolkit's look has them (palette numbers).
#pragma once

namespace commun {

inline constexpr int couleur_titre = 14;    // yellow
inline constexpr int couleur_section = 11;  // light cyan
inline constexpr int couleur_libelle = 15;  // white
inline constexpr int couleur_conseil = 7;   // light grey
inline constexpr int couleur_trait = 8;     // dark grey

}  // namespace commun
