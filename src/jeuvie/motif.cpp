// motif: the loading dialogue and the save offer of pattern files.
//
// Limitations: a symbolic link is followed through at most kMaxLiens links;
// a replaced file keeps its permission bits but not its owner or its other
// hard links; a device is written through and never replaced; a FIFO or a
// socket is neither read nor written (opening one may wait for ever).
#include "jeuvie/motif.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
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

namespace {

constexpr int kMaxLiens = 40;
constexpr size_t kTailleChemin = PATH_MAX;

const char kInviteCharger[] = "\nDonnez le nom du fichier a charger : ";
const char kInviteSauver[] = "\nDonnez le nom du fichier a sauvegarder : ";
const char kFichierNonValide[] = "\nFichier non valide !";
const char kDonneeNonValide[] = "\nDonnee non valide ! ";
const char kQuestion[] =
    "\n\nVous avez la possibilit\x82  de sauvegarder la grille dans un fichier texte."
    "\nVoulez-vous le faire (o/n) : ";
const char kErreurFrappe[] = "\nErreur de frappe ! \n";
const char kSauvegardeImpossible[] = "\nSauvegarde impossible ! ";

// --- writing --------------------------------------------------------------------

struct Cible {
    char chemin[kTailleChemin];  // the file finally named, links followed
    bool remplacer;              // regular or not there yet: replace through a temporary file
};

bool copier(char* dest, const char* source, size_t taille) {
    size_t n = std::strlen(source);
    if (n >= taille) return false;
    std::memcpy(dest, source, n + 1);
    return true;
}

// The folder of chemin, with its final slash, into dossier ("" for the current one).
bool dossier_de(const char* chemin, char* dossier, size_t taille) {
    const char* barre = std::strrchr(chemin, '/');
    size_t n = barre ? static_cast<size_t>(barre - chemin) + 1 : 0;
    if (n >= taille) return false;
    std::memcpy(dossier, chemin, n);
    dossier[n] = '\0';
    return true;
}

// Follows chemin through its symbolic links to the file they name in the end.
bool suivre_liens(char* chemin) {
    for (int saut = 0; saut < kMaxLiens; ++saut) {
        struct stat st;
        if (lstat(chemin, &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        char lien[kTailleChemin];
        ssize_t n = readlink(chemin, lien, sizeof lien - 1);
        if (n < 0) return false;
        lien[n] = '\0';
        if (lien[0] == '/') {
            if (!copier(chemin, lien, kTailleChemin)) return false;
            continue;
        }
        char dossier[kTailleChemin];
        if (!dossier_de(chemin, dossier, sizeof dossier)) return false;
        if (std::strlen(dossier) + std::strlen(lien) >= kTailleChemin) return false;
        std::strcat(dossier, lien);
        std::memcpy(chemin, dossier, std::strlen(dossier) + 1);
    }
    return false;
}

bool trouver_cible(const char* nom, Cible* cible) {
    // stat follows every link, /dev/stdout's to a pipe included.
    struct stat vise;
    if (stat(nom, &vise) == 0 && EstTubeOuPrise(vise)) return false;
    if (!copier(cible->chemin, nom, sizeof cible->chemin)) return false;
    if (!suivre_liens(cible->chemin)) return false;
    struct stat st;
    if (lstat(cible->chemin, &st) != 0) {
        cible->remplacer = errno == ENOENT;
        return errno == ENOENT;
    }
    cible->remplacer = S_ISREG(st.st_mode);
    // A file its user may not write stays as it is, as it would under "w".
    return !cible->remplacer || access(cible->chemin, W_OK) == 0;
}

// The bits a new file gets from "w": 0666 less the umask.
mode_t droits_nouveau_fichier() {
    mode_t masque = umask(0);
    umask(masque);
    return 0666 & ~masque;
}

mode_t droits_pour(const char* chemin) {
    struct stat st;
    if (stat(chemin, &st) == 0) return st.st_mode & 07777;
    return droits_nouveau_fichier();
}

// Writes the whole text into f and closes it; false when any step failed.
// A temporary file about to replace the target is also synced to the disk, so
// that a power cut right after the rename cannot leave an empty file; a pipe
// or a device written through is not (they cannot be synced).
bool ecrire_et_fermer(FILE* f, const char* texte, size_t n, EcritureMotif ecrire, bool durable) {
    bool ok = n == 0 || ecrire(texte, 1, n, f) == n;
    ok = std::fflush(f) == 0 && ok;
    if (durable) ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

// A device, as "w" opens it; a FIFO put there since is still refused.
bool ecrire_directement(const char* chemin, const char* texte, size_t n, EcritureMotif ecrire) {
    int fd = open(chemin, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    FILE* f = FluxSansTube(fd, "w");
    if (!f) return false;
    return ecrire_et_fermer(f, texte, n, ecrire, false);
}

bool remplacer(const char* chemin, const char* texte, size_t n, EcritureMotif ecrire) {
    char temporaire[kTailleChemin];
    const char suffixe[] = ".jeuvie-XXXXXX";
    if (!dossier_de(chemin, temporaire, sizeof temporaire)) return false;
    if (std::strlen(temporaire) + sizeof suffixe > sizeof temporaire) return false;
    std::strcat(temporaire, suffixe);
    int garde = -1;  // a signal ending the program meanwhile removes the temporary file
    int fd = platform::temp_file_create(temporaire, &garde);
    if (fd < 0) return false;
    FILE* f = fchmod(fd, droits_pour(chemin)) == 0 ? fdopen(fd, "w") : nullptr;
    if (!f) close(fd);
    bool ok =
        f && ecrire_et_fermer(f, texte, n, ecrire, true) && std::rename(temporaire, chemin) == 0;
    if (!ok) unlink(temporaire);
    platform::temp_file_release(garde);
    return ok;
}

// --- dialogues ------------------------------------------------------------------

// Why nom was not valid, on standard error: the dialogue itself says only
// "Fichier non valide !" and asks again.
void dire_illisible(const char* nom) {
    std::fprintf(stderr, "%s : %s\n", nom, PourquoiIllisible(nom).c_str());
}

// Bad data ends the program: the system's line on the console as always,
// and why on standard error, said first so that the console's last words
// stay the system's; and on the window's kept final screen, below them.
[[noreturn]] void refuser(const char* nom, const RapportLecture& rapport) {
    std::string raison = DireRefus(nom, rapport);
    std::fprintf(stderr, "%s\n", raison.c_str());
    std::fflush(stderr);
    platform::console_write(kDonneeNonValide);
    std::fflush(stdout);
    platform::console_error_shown(raison.c_str());
    std::exit(1);
}

// The o/n answer: one whole line holding exactly o or n.
char lire_reponse(FILE* entree) {
    for (;;) {
        Saisie l = LireSaisieSuivante(entree);
        if (EstReponse(l, 'o')) return 'o';
        if (EstReponse(l, 'n')) return 'n';
        platform::console_write(kErreurFrappe);
    }
}

}  // namespace

size_t EcrireFichier(const void* donnees, size_t taille, size_t nombre, FILE* f) {
    return std::fwrite(donnees, taille, nombre, f);
}

void ChargerVieDe(FILE* entree, int16_t* table) {
    for (;;) {
        char nom[kTailleNom];
        LireNom(entree, kInviteCharger, nom);
        FILE* f = OuvrirMotifOuCatalogue(nom);
        if (!f) {
            dire_illisible(nom);
            platform::console_write(kFichierNonValide);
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
            platform::console_write(kFichierNonValide);
            continue;
        }
        if (r == LectureMotif::Invalide) refuser(nom, rapport);
        if (!EstRegleDuJeu(rapport.regle))
            std::fprintf(stderr, "%s : %s\n", nom, AvisRegle(rapport.regle).c_str());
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
    Cible cible;
    if (!trouver_cible(nom, &cible)) return false;
    if (cible.remplacer) return remplacer(cible.chemin, texte, n, ecrire);
    return ecrire_directement(cible.chemin, texte, n, ecrire);
}

void OffreSauvegardeDe(FILE* entree, const int16_t* sauv, EcritureMotif ecrire) {
    for (;;) {
        platform::console_write(kQuestion);
        if (lire_reponse(entree) == 'n') return;
        char nom[kTailleNom];
        LireNom(entree, kInviteSauver, nom);
        if (SauvegarderMotif(nom, sauv, ecrire)) return;
        platform::console_write(kSauvegardeImpossible);
    }
}

void OffreSauvegarde(const int16_t* sauv) {
    OffreSauvegardeDe(stdin, sauv, EcrireFichier);
}
