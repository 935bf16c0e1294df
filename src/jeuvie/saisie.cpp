// saisie: whole-line reads, the menu's number, the o/n answer and file names.
//
// Blank lines keep a read waiting, as the old formatted reads did; end of
// input at any read ends the program with status 0.
#include "jeuvie/saisie.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/console.h"
#include "platform/graphics.h"
#include "langue/traduction.h"

namespace {

bool blanc(int c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// One byte of the line into l: white space before the content is dropped,
// what does not fit is noted.
void garder(Saisie& l, bool& debut, int c) {
    if (debut && blanc(c)) {
        l.entouree = true;
        return;
    }
    debut = false;
    if (l.longueur + 1 < kTailleSaisie)
        l.texte[l.longueur++] = static_cast<char>(c);
    else if (!blanc(c))
        l.coupee = true;
    else
        l.entouree = true;
}

// Drops the white space at the end of what was kept of the line.
void retirer_fin(Saisie& l) {
    while (l.longueur > 0 && blanc(l.texte[l.longueur - 1])) {
        --l.longueur;
        l.entouree = true;
    }
    l.texte[l.longueur] = '\0';
}

// A blank line, or nothing but white space before the end of input.
bool vide(const Saisie& l) {
    return l.longueur == 0 && !l.coupee;
}

}  // namespace

Saisie LireSaisie(FILE* entree) {
    std::fflush(stdout);
    Saisie l{};
    bool debut = true;
    int c;
    while ((c = platform::console_getc(entree)) != EOF && c != '\n') {
        if (c == '\r') {
            // A CR right before the LF (or the end of input) belongs to the line
            // end: a script with CR LF line ends answers as one with LF.
            c = platform::console_getc(entree);
            if (c == '\n' || c == EOF) {
                c = '\n';
                break;
            }
            garder(l, debut, '\r');
        }
        garder(l, debut, c);
    }
    // A last line without its line end still counts; only an empty read is the end.
    bool rien_lu = c == EOF && debut && !l.entouree;
    l.fin = rien_lu;
    retirer_fin(l);
    return l;
}

void FinEntree() {
    if (platform::graphics_shown()) closegraph();
    std::fflush(stdout);
    std::exit(0);
}

bool LireChoix(const Saisie& l, int16_t* choix) {
    if (l.coupee || l.longueur == 0) return false;
    size_t i = 0;
    bool negatif = l.texte[0] == '-';
    if (l.texte[0] == '-' || l.texte[0] == '+') i = 1;
    if (i == l.longueur) return false;
    long valeur = 0;
    for (; i < l.longueur; ++i) {
        if (l.texte[i] < '0' || l.texte[i] > '9') return false;
        valeur = valeur * 10 + (l.texte[i] - '0');
        if (valeur > INT16_MAX + 1L) return false;
    }
    valeur = negatif ? -valeur : valeur;
    if (valeur > INT16_MAX) return false;
    *choix = static_cast<int16_t>(valeur);
    return true;
}

bool EstReponse(const Saisie& l, char lettre) {
    return !l.coupee && !l.entouree && l.longueur == 1 && l.texte[0] == lettre;
}

Saisie LireSaisieSuivante(FILE* entree) {
    Saisie l = LireSaisie(entree);
    if (l.fin) FinEntree();
    return l;
}

Saisie LireSaisieNonVide(FILE* entree) {
    Saisie l;
    do l = LireSaisieSuivante(entree);
    while (vide(l));
    return l;
}

void LireNom(FILE* entree, const char* invite, char* nom) {
    for (;;) {
        platform::console_write(invite);
        Saisie l = LireSaisieNonVide(entree);
        size_t mot = 0;
        while (mot < l.longueur && !blanc(l.texte[mot])) ++mot;
        // A word cut with its line is longer than any name: the length says it all.
        if (mot < kTailleNom) {
            std::memcpy(nom, l.texte, mot);
            nom[mot] = '\0';
            return;
        }
        platform::console_write(_437("\nNom de fichier trop long !"));
    }
}
