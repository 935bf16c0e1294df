// texte: what the pattern format readers share: the lines of a text, the
// integers in it, and the marking of a cell checked against the grid.
// Limitation: a number is read up to kNombreMax; a bigger one stays there.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

constexpr long kNombreMax = 1L << 30;  // numbers saturate here, far outside any grid

// the lines of texte, cut at \n, each without the white space (CR too) at its end
std::vector<std::string_view> DecouperLignes(std::string_view texte);
std::string_view SansBlancs(std::string_view s);  // without white space around it
bool EstBlanc(char c);                            // blank, tab, CR, LF, VT, FF
bool LireEntier(std::string_view* s, long* n);    // optional sign and digits at the start; consumed
bool LireNaturel(std::string_view* s, long* n);   // digits only at the start; consumed
void SauterBlancs(std::string_view* s);           // drops the white space at its start
// marks cell (colonne, ligne) of table; false when it lies outside the grid
bool MarquerCellule(int16_t* table, long colonne, long ligne);
