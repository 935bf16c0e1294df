// chaine: in-place editing of zero-terminated strings, decimal conversion and
// three character-class tests. Every buffer is the caller's; nothing is
// allocated and no state is kept. Characters are signed: bytes 0x80 and above
// belong to no class.
#pragma once

#include <cstdint>

int16_t strcount(const char* ch, const char* sch);               // occurrences of sch in ch, overlapping ones too
void strslice(char* dest, const char* source, int16_t debut, int16_t fin);  // source[debut..fin] into dest
void strdelchar(char* ch, char car);                             // removes every car
void strdelseparateur(char* ch);                                 // removes blanks, line feeds and tabs
void strchomp(char* ch);                                         // removes one final line feed
void strchop(char* ch);                                          // removes the last character
int16_t strreplace(char* ch, const char* old, const char* nwc, int16_t taille, int16_t nb);  // at most nb replacements in a buffer of taille bytes
void inttostr(char* cl, int32_t sc, int16_t taille);             // decimal, blank-padded on the left to taille
int16_t EstNumerique(char ch);                                   // 0 to 9
int16_t EstAlphabetique(char ch);                                // a to z, A to Z
int16_t EstAlphanumerique(char ch);                              // ! (0x21) to z (0x7A)
