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
// How the game would play a start: from its file at menu choice 1, which
// never makes the save offer, or as the random game of its seed.
enum class Partie { chargee, hasard };

// The pictures a random game of the start would show (the start and the
// generations after it) and whether it would end with the save offer.
void TexteJeu(const Destin& d, char* texte);
// The same, for the game as it would play it: for a start loaded at choice 1
// the pictures alone, « depuis un fichier (choix 1), le jeu
// montrerait N images ».
void TexteJeu(const Destin& d, Partie p, char* texte);
