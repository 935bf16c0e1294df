// regle: whether the rule a pattern file names is the game's. The game's
// rule, a cell surviving with exactly 2 neighbours and born with 3 or more,
// is B345678/S2 in the B/S notation the RLE writer puts in its header, on
// the bounded 39 x 29 plane (":P39,29"). Any spelling of the same sets is
// the game's: either case, the digits in any order, S before B, the slash
// left out, or the old "survive/born" digits alone ("2/345678"); a
// topology other than that plane is not.
#pragma once

#include <string>
#include <string_view>

extern const char kRegleDuJeu[];  // "B345678/S2"

bool EstRegleDuJeu(std::string_view regle);  // true too for "" (no rule named)
// "règle B3/S23 du fichier, le jeu suit B345678/S2 ; le motif n'évoluera pas comme prévu"
std::string AvisRegle(std::string_view regle);
