// motif: pattern files, the loading dialogue of menu choice 1 and the save
// offer that ends a random game of twenty generations.
//
// A pattern file is plain text: as written, the ascending indices of the live
// cells, each in decimal and followed by one blank, nothing else; as read, any
// decimal indices 0..1130 separated by any white space, in any order. The
// loading dialogue also reads RLE, plaintext and Life 1.06 (formats/formats.h).
// A save never half-writes a file: a regular file of that name is replaced
// whole, through a temporary file in its folder renamed over it once
// complete, and nothing is replaced when anything fails. A FIFO or a socket
// is refused, for loading and saving alike, without waiting.
// Limitation: a file name is one word of at most 29 characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr size_t kTailleMotif = 4608;  // room for every index of a full grid, each with its blank

// What reading a pattern file found.
enum class LectureMotif {
    Valide,     // every item was an index 0..1130
    Invalide,   // something else stood where an index should
    Illisible,  // the file could not be read (a folder, say)
};

// The write step of a save, fwrite's shape: the count of items written.
using EcritureMotif = size_t (*)(const void* donnees, size_t taille, size_t nombre, FILE* f);

size_t EcrireFichier(const void* donnees, size_t taille, size_t nombre, FILE* f);  // fwrite itself

size_t FormaterMotif(const int16_t* sauv, char* texte, size_t n);  // sauv's file bytes; their count
FILE* OuvrirMotif(const char* nom);  // to read; nullptr when it cannot be, or is a FIFO or socket
LectureMotif LireMotif(FILE* f, int16_t* table);  // marks in table every index read from f
void ChargerVie(int16_t* table);              // asks for a file on standard input until one loads
void ChargerVieDe(FILE* in, int16_t* table);  // the same dialogue on another input
bool SauvegarderMotif(const char* nom, const int16_t* sauv, EcritureMotif e);  // true once saved
void OffreSauvegarde(const int16_t* sauv);  // the save offer on standard input
void OffreSauvegardeDe(FILE* in, const int16_t* sauv, EcritureMotif e);  // on any input and writer
