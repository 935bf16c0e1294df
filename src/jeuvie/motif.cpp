// motif: the loading dialogue and the save offer of pattern files; the
// writing itself is regle/fichier_entier's.
//
// Limitation: a FIFO or a socket is neither read nor written (opening one
// may wait for ever).
#include "jeuvie/motif.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "regle/catalogue.h"
#include "regle/formats/fichier.h"
#include "regle/formats/formats.h"
#include "regle/formats/regle.h"
#include "regle/grille.h"
#include "jeuvie/saisie.h"
#include "platform/console.h"
#include "platform/system.h"
#include "langue/traduction.h"

namespace {

// The dialogue's texts, in the console's code page 437, translated where they
// are written (langue::Traduire437).
const char kInviteCharger[] = N_437("\nDonnez le nom du fichier a charger : ");
const char kInviteSauver[] = N_437("\nDonnez le nom du fichier a sauvegarder : ");
const char kFichierNonValide[] = N_437("\nFichier non valide !");
const char kDonneeNonValide[] = N_437("\nDonnee non valide ! ");
const char kQuestion[] = N_437(
    "\n\nVous avez la possibilit\x82  de sauvegarder la grille dans un fichier texte."
    "\nVoulez-vous le faire (o/n) : ");
// The letter that answers yes, the question's own: o in French.
const char kOui[] = N_437("o");
const char kErreurFrappe[] = N_437("\nErreur de frappe ! \n");
const char kSauvegardeImpossible[] = N_437("\nSauvegarde impossible ! ");

void dire(const char* texte) {
    platform::console_write(langue::Traduire437(texte));
}

// --- writing --------------------------------------------------------------------

// A save: FIFOs refused, and the platform's guard, so that a signal ending the
// game removes the temporary file.
OptionsEcriture options_sauvegarde(EcritureMotif ecrire) {
    OptionsEcriture o;
    o.ecrire = ecrire;
    o.garde.creer = platform::temp_file_create;
    o.garde.liberer = platform::temp_file_release;
    return o;
}

// --- dialogues ------------------------------------------------------------------

// Why nom was not valid, on standard error: the dialogue itself says only
// "Fichier non valide !" and asks again.
void dire_illisible(const char* nom) {
    std::fprintf(stderr, _("%s : %s\n"), nom, PourquoiIllisible(nom).c_str());
}

// Bad data ends the program: the system's line on the console as always,
// and why on standard error, said first so that the console's last words
// stay the system's; and on the window's kept final screen, below them.
[[noreturn]] void refuser(const char* nom, const RapportLecture& rapport) {
    std::string raison = DireRefus(nom, rapport);
    std::fprintf(stderr, "%s\n", raison.c_str());
    std::fflush(stderr);
    dire(kDonneeNonValide);
    std::fflush(stdout);
    platform::console_error_shown(raison.c_str());
    std::exit(1);
}

// The o/n answer: one whole line holding exactly o or n.
char lire_reponse(FILE* entree) {
    for (;;) {
        Saisie l = LireSaisieSuivante(entree);
        if (EstReponse(l, langue::Traduire437(kOui)[0])) return 'o';
        if (EstReponse(l, 'n')) return 'n';
        dire(kErreurFrappe);
    }
}

}  // namespace

void ChargerVieDe(FILE* entree, int16_t* table) {
    for (;;) {
        char nom[kTailleNom];
        LireNom(entree, langue::Traduire437(kInviteCharger), nom);
        FILE* f = OuvrirMotifOuCatalogue(nom);
        if (!f) {
            dire_illisible(nom);
            dire(kFichierNonValide);
            continue;
        }
        // Read into a copy, so that a file that fails half-way marks nothing.
        int16_t lu[kCellules];
        CopieVie(lu, table);
        FormatMotif format;
        RapportLecture rapport;
        LectureMotif r = LireMotifTousFormats(f, lu, &format, &rapport);
        std::fclose(f);
        if (r == LectureMotif::Illisible) {
            dire_illisible(nom);
            dire(kFichierNonValide);
            continue;
        }
        if (r == LectureMotif::Invalide) refuser(nom, rapport);
        if (!EstRegleDuJeu(rapport.regle))
            std::fprintf(stderr, _("%s : %s\n"), nom, AvisRegle(rapport.regle).c_str());
        CopieVie(table, lu);
        return;
    }
}

void ChargerVie(int16_t* table) {
    ChargerVieDe(stdin, table);
}

bool SauvegarderMotif(const char* nom, const int16_t* sauv, EcritureMotif ecrire) {
    char texte[kTailleMotif];
    size_t n = FormaterMotif(sauv, texte, sizeof texte);
    return SauvegarderTexte(nom, texte, n, ecrire);
}

bool SauvegarderTexte(const char* nom, const char* texte, size_t n, EcritureMotif ecrire) {
    return EcrireFichierEntier(nom, texte, n, options_sauvegarde(ecrire));
}

void OffreSauvegardeDe(FILE* entree, const int16_t* sauv, EcritureMotif ecrire) {
    for (;;) {
        dire(kQuestion);
        if (lire_reponse(entree) == 'n') return;
        char nom[kTailleNom];
        LireNom(entree, langue::Traduire437(kInviteSauver), nom);
        if (SauvegarderMotif(nom, sauv, ecrire)) return;
        dire(kSauvegardeImpossible);
    }
}

void OffreSauvegarde(const int16_t* sauv) {
    OffreSauvegardeDe(stdin, sauv, EcrireFichier);
}
