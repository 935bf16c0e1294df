// fichiers: open and save, with the reason of each
// refusal taken from what the system says of the name, or from the reader.
#include "fichiers.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "regle/catalogue.h"
#include "regle/formats/fichier.h"
#include "regle/grille.h"
#include "jeuvie/motif.h"
#include "platform/console.h"
#include "textes.h"

namespace {


struct Entree {
    FormatMotif format;
    const char* nom;
};
const Entree kListe[kFormats] = {
    {FormatMotif::Jeuvie, "jeuvie"},
    {FormatMotif::Rle, "RLE"},
    {FormatMotif::Cells, N_437("texte (.cells)")},
    {FormatMotif::Life106, "Life 1.06"},
};

bool est_tube(const struct stat& st) { return S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode); }

// Why nom could not be opened for reading.
std::string pas_ouvert(const char* nom) {
    struct stat st;
    if (stat(nom, &st) != 0) {
        if (errno == ENAMETOOLONG) return textes::nom_trop_long;
        return errno == ENOENT ? textes::introuvable : textes::illisible;
    }
    if (est_tube(st)) return textes::tube;
    return textes::illisible;
}


std::string dossier_de(const char* nom) {
    const char* barre = std::strrchr(nom, '/');
    if (!barre) return ".";
    return barre == nom ? "/" : std::string(nom, barre);
}

// Permission refused: the file's own bits, else its folder's, else the system's words.
std::string protege(const char* nom) {
    if (access(nom, F_OK) == 0 && access(nom, W_OK) != 0) return textes::fichier_protege;
    if (access(dossier_de(nom).c_str(), W_OK) != 0) return textes::dossier_protege;
    std::string raison = EnPage437(RaisonSysteme(EACCES));
    raison[0] = char(std::toupper(static_cast<unsigned char>(raison[0])));
    return raison;
}

// Why the writer could not save nom, from errno's value erreur.
std::string pas_enregistre(const char* nom, int erreur) {
    switch (erreur) {
        case ENOSPC:
        case EDQUOT:
            return textes::disque_plein;
        case EROFS:
            return textes::disque_protege;
        case ENAMETOOLONG:
            return textes::nom_trop_long;
        case ENOENT:
        case ENOTDIR:
            return textes::dossier_introuvable;
        case EACCES:
        case EPERM:
            return protege(nom);
        case EISDIR:
            return textes::dossier;
        default:
            return std::string(textes::sauvegarde_impossible) + " (" +
                   EnPage437(std::strerror(erreur)) + ")";
    }
}

std::string pas_lu(const char* nom) {
    struct stat st;
    // POSIX lets a directory be opened for reading and fails the read instead, so this case is
    // looked for after a failed read.
    if (stat(nom, &st) == 0 && S_ISDIR(st.st_mode)) return textes::dossier;
    return textes::illisible;
}

}  // namespace

const char* NomFormat(FormatMotif f) { return langue::Traduire437(kListe[NumeroFormat(f)].nom); }

FormatMotif FormatNumero(int16_t i) {
    // Out of range numbers take the nearest end: -1 gives Jeuvie, 9 gives Life106.
    return kListe[std::clamp<int16_t>(i, 0, kFormats - 1)].format;
}

int16_t NumeroFormat(FormatMotif f) {
    for (int16_t i = 0; i < kFormats; ++i)
        if (kListe[i].format == f) return i;
    // A format outside the table counts as entry 0, which keeps the index NomFormat uses valid.
    return 0;
}

Ouverture OuvrirFichier(const char* nom) {
    Ouverture o;
    InitGrille(o.grille);
    if (nom[0] == '\0') {
        o.pourquoi = textes::sans_nom.c_str();
        return o;
    }
    FILE* f = OuvrirMotifOuCatalogue(nom);  // a FIFO is refused, never waited on
    if (!f) {
        o.pourquoi = pas_ouvert(nom);
        return o;
    }
    RapportLecture rapport;
    LectureMotif lu = LireMotifTousFormats(f, o.grille, &o.format, &rapport);
    std::fclose(f);
    if (lu == LectureMotif::Illisible) o.pourquoi = pas_lu(nom);
    if (lu == LectureMotif::Invalide) o.pourquoi = NonValide(rapport);
    o.ok = lu == LectureMotif::Valide;
    if (!o.ok) InitGrille(o.grille);
    return o;
}

bool FichierExiste(const char* nom) {
    struct stat st;
    // lstat does not follow links, so a link whose target is gone still counts as a name in use.
    return lstat(nom, &st) == 0;
}

std::string EnregistrerFichier(const char* nom, const int16_t* grille, FormatMotif format) {
    if (nom[0] == '\0') return textes::sans_nom;
    struct stat st;
    if (stat(nom, &st) == 0 && S_ISDIR(st.st_mode)) return textes::dossier;
    if (stat(nom, &st) == 0 && est_tube(st)) return textes::tube;
    std::string texte = EcrireMotif(grille, format);
    if (SauvegarderTexte(nom, texte.data(), texte.size(), EcrireFichier)) return "";
    return pas_enregistre(nom, errno);
}

// The readers and the system word their reasons in UTF-8; the screen's font
// is code page 437.
std::string EnPage437(const std::string& utf8) {
    std::string page(utf8.size() + 1, '\0');
    page.resize(platform::cp437_from_utf8(utf8.c_str(), page.data(), page.size()));
    return page;
}

std::string NonValide(const RapportLecture& r) {
    std::string ou = OuRefus(r), quoi = EnPage437(r.quoi);
    char texte[512];  // three lines of a dialog at most are shown
    std::snprintf(texte, sizeof texte, textes::non_valide.c_str(), ou.c_str(), quoi.c_str());
    return texte;
}
