// refus: the place and the wording of a refusal.
#include "regle/formats/refus.h"

#include <cstdio>
#include <utility>

namespace {

bool suite_utf8(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Bytes of the UTF-8 character at s's start; 0 when it is not one.
size_t longueur_utf8(std::string_view s) {
    unsigned char c = static_cast<unsigned char>(s.front());
    size_t n = c >= 0xC2 && c <= 0xDF   ? 2
               : c >= 0xE0 && c <= 0xEF ? 3
               : c >= 0xF0 && c <= 0xF4 ? 4
                                        : 0;
    if (n == 0 || s.size() < n) return 0;
    for (size_t i = 1; i < n; ++i)
        if (!suite_utf8(static_cast<unsigned char>(s[i]))) return 0;
    return n;
}

}  // namespace

void Situer(std::string_view texte, const char* ou, long* ligne, long* colonne) {
    size_t fin = static_cast<size_t>(ou - texte.data());
    *ligne = 1;
    *colonne = 1;
    for (size_t i = 0; i < fin && i < texte.size(); ++i) {
        if (texte[i] == '\n') {
            ++*ligne;
            *colonne = 1;
        } else if (!suite_utf8(static_cast<unsigned char>(texte[i]))) {
            ++*colonne;
        }
    }
}

std::string Montrer(std::string_view s) {
    if (s.empty()) return "(fin du fichier)";
    unsigned char c = static_cast<unsigned char>(s.front());
    if (c == ' ') return "(espace)";
    if (c == '\t') return "(tabulation)";
    if (c > ' ' && c < 0x7F) return std::string("« ") + s.front() + " »";
    if (size_t n = c >= 0x80 ? longueur_utf8(s) : 0)
        return "« " + std::string(s.substr(0, n)) + " »";
    char octet[16];
    std::snprintf(octet, sizeof octet, "(octet 0x%02X)", c);
    return octet;
}

std::string CaractereInconnu(std::string_view s) {
    return "caractère inconnu " + Montrer(s);
}

LectureMotif Refuser(RapportLecture* r, std::string_view texte, const char* ou, std::string quoi) {
    Situer(texte, ou, &r->ligne, &r->colonne);
    r->quoi = std::move(quoi);
    return LectureMotif::Invalide;
}

LectureMotif Refuser(RapportLecture* r, long ligne, long colonne, std::string quoi) {
    r->ligne = ligne;
    r->colonne = colonne;
    r->quoi = std::move(quoi);
    return LectureMotif::Invalide;
}

std::string OuRefus(const RapportLecture& r) {
    if (r.ligne <= 0) return "";
    std::string ou = ", ligne " + std::to_string(r.ligne);
    if (r.colonne > 0) ou += ", colonne " + std::to_string(r.colonne);
    return ou;
}

std::string DireRefus(const char* nom, const RapportLecture& r) {
    return nom + OuRefus(r) + " : " + r.quoi;
}
