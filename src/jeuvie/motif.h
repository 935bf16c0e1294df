// motif: the loading dialogue of menu choice 1 and the save offer that ends
// a random game of twenty generations.
//
// The loading dialogue reads every pattern format (formats/formats.h), from
// the current folder or, for a plain name not found there, from the catalogue
// of the rule's patterns (catalogue.h); a save writes the game's own. A save
// never half-writes a file (regle/fichier_entier.h): a regular file of that
// name is replaced whole, through a temporary file in its folder renamed over
// it once complete, which a signal ending the game removes; nothing is
// replaced when anything fails. A FIFO
// or a socket is refused, for loading and saving alike, without waiting.
// The dialogue's texts on the console are the system's alone; why a file was
// refused goes to standard error (and, for bad data, to the window's kept
// final screen below the system's line), and so does the rule of an RLE file
// that is not the game's.
// Limitation: a file name is one word of at most 29 characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "regle/fichier_entier.h"

using EcritureMotif = EtapeEcriture;  // the write step of a save, fwrite's shape; EcrireFichier is fwrite

void ChargerVie(int16_t* table);              // asks for a file on standard input until one loads
void ChargerVieDe(FILE* in, int16_t* table);  // the same dialogue on another input
bool SauvegarderMotif(const char* nom, const int16_t* sauv, EcritureMotif e);  // true once saved
bool SauvegarderTexte(const char* nom, const char* texte, size_t n, EcritureMotif e);  // any bytes, the same way
void OffreSauvegarde(const int16_t* sauv);  // the save offer on standard input
void OffreSauvegardeDe(FILE* in, const int16_t* sauv, EcritureMotif e);  // on any input and writer
