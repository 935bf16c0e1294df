// refus: what the readers share to say why a file is refused: where in the
// text the fault lies, and the fault's character as a person can read it.
// Limitation: a column counts the characters of UTF-8 text; a byte that is
// not UTF-8 counts as one.
#pragma once

#include <string>
#include <string_view>

#include "regle/formats/formats.h"

// line and column (from 1) of the character at ou, a place inside texte
void Situer(std::string_view texte, const char* ou, long* ligne, long* colonne);
std::string Montrer(std::string_view s);  // s's first character: « z », (espace), (octet 0x01)
std::string CaractereInconnu(std::string_view s);  // "caractère inconnu « z »"
// format (translated by the caller) with its values, as printf writes them
std::string Phrase(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The fault found at ou in texte into r; always Invalide.
LectureMotif Refuser(RapportLecture* r, std::string_view texte, const char* ou, std::string quoi);
// The fault at that line and column (0: the whole line, or file) into r; always Invalide.
LectureMotif Refuser(RapportLecture* r, long ligne, long colonne, std::string quoi);
