// saisie: whole-line reads from the line-based standard input (the window's
// keyboard with the window console, platform/console.h).
//
// Every answer of the game's dialogues is decided from one whole line: what a
// user typed on one line never reaches the next read, however long it was.
// Limitation: a line keeps at most kTailleSaisie - 1 bytes of its content once
// the white space around it is dropped; the rest is read and thrown away.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr size_t kTailleSaisie = 256;  // bytes kept of one line, its terminating zero included
constexpr size_t kTailleNom = 30;     // a file name and its terminating zero

struct Saisie {
    char texte[kTailleSaisie];  // the line without the white space around it, zero-terminated
    size_t longueur;           // bytes in texte (a zero byte typed counts too)
    bool coupee;               // something other than white space did not fit in texte
    bool entouree;             // the line had white space before or after its content
    bool fin;                  // end of input: nothing was read, no line will come
};

Saisie LireSaisie(FILE* entree);               // the next whole line; flushes standard output first
[[noreturn]] void FinEntree();               // leaves graphics mode if in it, exit status 0
Saisie LireSaisieSuivante(FILE* entree);       // the next whole line; FinEntree at the end of input
Saisie LireSaisieNonVide(FILE* entree);        // the next non-blank line; FinEntree at the end
bool LireChoix(const Saisie& l, int16_t* n);  // l is one decimal int16_t, blanks around allowed
bool EstReponse(const Saisie& l, char c);     // l is that one letter and nothing else
void LireNom(FILE* in, const char* invite, char* nom);  // prompt; a first word into nom[30]
