// refus: the place and the wording of a refusal.
#include "regle/formats/refus.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

#include "langue/traduction.h"

namespace {

bool suite_utf8(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Bytes of the UTF-8 character at s's start; 0 when it is not one.
size_t longueur_utf8(std::string_view s) {
    // s must not be empty, since front() has no meaning on an empty view; Montrer tests for that
    // first.
    unsigned char c = static_cast<unsigned char>(s.front());
    // C0 and C1 could only begin overlong forms and F5 upwards would pass U+10FFFF, so none of
    // them, nor a lone continuation byte, starts a character.
    size_t n = c >= 0xC2 && c <= 0xDF   ? 2
               : c >= 0xE0 && c <= 0xEF ? 3
               : c >= 0xF0 && c <= 0xF4 ? 4
                                        : 0;
    // A character cut short by the end of the text gives 0, which also keeps the loop below inside
    // s.
    if (n == 0 || s.size() < n) return 0;
    for (size_t i = 1; i < n; ++i)
        if (!suite_utf8(static_cast<unsigned char>(s[i]))) return 0;
    return n;
}

}  // namespace

void Situer(std::string_view texte, const char* ou, long* ligne, long* colonne) {
    // ou must point into texte's own buffer, not into a copy of it, or this difference means
    // nothing.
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
    if (s.empty()) return _("(fin du fichier)");
    unsigned char c = static_cast<unsigned char>(s.front());
    if (c == ' ') return _("(espace)");
    if (c == '\t') return _("(tabulation)");
    if (c > ' ' && c < 0x7F) return Phrase(_("« %s »"), std::string(1, s.front()).c_str());
    // A whole UTF-8 character is shown as it is; control bytes, 0x7F and broken sequences fall
    // through to their hexadecimal value.
    if (size_t n = c >= 0x80 ? longueur_utf8(s) : 0)
        return Phrase(_("« %s »"), std::string(s.substr(0, n)).c_str());
    return Phrase(_("(octet 0x%02X)"), c);
}

std::string CaractereInconnu(std::string_view s) {
    return Phrase(_("caractère inconnu %s"), Montrer(s).c_str());
}

std::string Phrase(const char* format, ...) {
    va_list a, b;
    va_start(a, format);
    // The values are walked twice, once to measure and once to write, and vsnprintf uses up the
    // list it is given, hence the copy.
    va_copy(b, a);
    int n = std::vsnprintf(nullptr, 0, format, a);
    va_end(a);
    std::string s(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    // The size given counts the final null, which lands on the string's own terminator; a format
    // error (n below 0) yields an empty string.
    if (n > 0) std::vsnprintf(s.data(), s.size() + 1, format, b);
    va_end(b);
    return s;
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
    if (r.colonne > 0) return Phrase(_(", ligne %ld, colonne %ld"), r.ligne, r.colonne);
    return Phrase(_(", ligne %ld"), r.ligne);
}

std::string DireRefus(const char* nom, const RapportLecture& r) {
    return Phrase(_("%s%s : %s"), nom, OuRefus(r).c_str(), r.quoi.c_str());
}
