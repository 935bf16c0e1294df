// jeu: the menu, the About screen and the run of a game with its display.
//
// The cell in row r and column c is the square between the grid lines
// x = 8 + 16c, 24 + 16c and y = 7 + 16r, 23 + 16r; its mark is a circle of
// radius 5 centred at (16 + 16c, 15 + 16r), white when live, black when empty.
// JEUVIE_TRACE, when set, names a file to which every game appends one line a
// picture: the indices of its live cells in ascending order, each followed by
// one blank. It exists for tests and scripted runs.
#pragma once

#include <cstdint>

constexpr int16_t kGenerationsMax = 20;  // generations after the start pattern
constexpr unsigned kAffichageMs = 2200;  // each picture is shown this long

void APropos();                           // the About screen, until Enter
void TracerGrille(const int16_t* table);  // the 40 vertical and 30 horizontal white lines
void TracerVie(const int16_t* table);     // every cell's mark: white circle if live, black if empty
void GenererVie(int16_t* table);          // seeds a random start pattern on a cleared grid
void JeuVie(int16_t* table, int16_t mode);  // one game: mode 1 random, 0 loaded; ends in text mode
int MenuPrincipal();                        // the menu loop; the exit status after 9
