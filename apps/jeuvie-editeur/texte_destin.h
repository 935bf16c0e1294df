// texte_destin: the status's words for a start's fate and for what a game
// of it would do, in French and in code page 437 (the screen font's letters).
#pragma once

#include <cstddef>

#include "regle/destin.h"

constexpr size_t kTailleTexte = 81;  // a text of the 80-column status and its zero

// « meurt à la génération N », « période P dès la génération S »,
// « non résolu après 1000 générations », after « vaisseau de période P, »
// when the whole live set moves.
void TexteDestin(const Destin& d, char* texte);
// The pictures a game would show (the start and the generations after it)
// and whether a random game of it would end with the save offer.
void TexteJeu(const Destin& d, char* texte);
