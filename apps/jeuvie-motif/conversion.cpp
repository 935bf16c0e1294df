// conversion: the converter's options, and each file read then written.
#include "conversion.h"

#include <strings.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "langue/traduction.h"

#include "regle/fichier_entier.h"
#include "regle/formats/fichier.h"
#include "regle/formats/refus.h"
#include "regle/formats/regle.h"
#include "regle/grille.h"
#include "programme/options.h"

// Turns pattern files of several formats into one chosen format. LireDemande reduces the command
// line to a Demande: the format, the optional output file and the index of the first input.
// Convertir then takes argv from that index on, reads each file into a fresh grid and writes the
// grid out again, at once to sortie or, with -o, into a string saved in one go at the end. The two
// must be called in that order, since Convertir relies on LireDemande having checked that at least
// one file is named.
const Programme kJeuvieMotif = {
    "jeuvie-motif",
    N_("[--to jeuvie|rle|cells|life106] [-o SORTIE] FICHIER...\n"
    "       jeuvie-motif --catalogue"),
    N_("Convertit des fichiers de motif et écrit le résultat sur la sortie standard.\n"
    "Chaque FICHIER est lu dans le format que montre son contenu, comme le lit le\n"
    "choix 1 du jeu : la liste d'indices du jeu, RLE, texte .cells ou Life 1.06.\n"
    "Les motifs RLE et .cells sont centrés dans la grille de 39 × 29, les\n"
    "cellules Life 1.06 comptées depuis la case du centre (colonne 19, ligne 14).\n"
    "--to choisit le format écrit (en minuscules ou en majuscules), celui du\n"
    "jeu par défaut ; RLE et .cells décrivent toute la grille, pour que les\n"
    "positions restent les mêmes.\n"
    "-o écrit dans le fichier SORTIE ce que recevrait la sortie standard, en entier\n"
    "une fois tous les fichiers lus : un fichier existant n'est remplacé qu'une fois\n"
    "le nouveau écrit, et rien n'est écrit quand aucun fichier n'a été converti.\n"
    "Un fichier illisible ou non valide est signalé sur la sortie d'erreur, avec\n"
    "sa raison (fichier introuvable, accès refusé, c'est un dossier ; ou la\n"
    "ligne, la colonne et la faute d'une donnée non valide), rien n'est écrit\n"
    "pour lui, et le statut de sortie est 1. Un fichier RLE d'une autre règle\n"
    "que celle du jeu (B345678/S2) est converti, et signalé sur la sortie\n"
    "d'erreur.\n"
    "--catalogue liste les motifs du catalogue, ceux que le choix 1 ouvre par leur\n"
    "seul nom : le nom de chacun, son destin sous la règle du jeu, et sur la ligne\n"
    "suivante ce qu'il fait, la première ligne #C de son fichier.\n"),
    false,
    nullptr,
    nullptr,
};

namespace {

struct NomFormat {
    const char* nom;
    FormatMotif format;
};

// The names --to accepts; a format added here is recognised by format_nomme, but the usage text
// above lists them separately.
const NomFormat kFormats[] = {
    {"jeuvie", FormatMotif::Jeuvie},
    {"rle", FormatMotif::Rle},
    {"cells", FormatMotif::Cells},
    {"life106", FormatMotif::Life106},
};

// Case is ignored, so RLE and rle both give FormatMotif::Rle; an unknown name gives nothing, which
// LireDemande turns into a refusal.
std::optional<FormatMotif> format_nomme(const char* nom) {
    for (const NomFormat& f : kFormats)
        if (strcasecmp(nom, f.nom) == 0) return f.format;
    return std::nullopt;
}

// What a file that could not be converted gets on erreurs.
std::string pourquoi(const char* nom, LectureMotif lu, const RapportLecture& rapport) {
    // rapport means something only once the content was read, so an unreadable file is explained
    // from its name instead.
    if (lu == LectureMotif::Illisible) return PourquoiIllisible(nom);
    return Phrase(_("donnée non valide%s : %s"), OuRefus(rapport).c_str(), rapport.quoi.c_str());
}

// Why the output file could not be written, in the system's words.
std::string pas_ecrit(int erreur) {
    // ENOENT and ENOTDIR both mean that a part of the path leading to the file is missing or is no
    // folder; opening a socket as a file fails with ENXIO.
    switch (erreur) {
        case ENOENT:
        case ENOTDIR:
            return _("dossier introuvable");
        case ENXIO:
            return _("une prise n'est jamais écrite");
        case EACCES:
        case EPERM:
        case EISDIR:
            return RaisonSysteme(erreur);
        default:
            return std::strerror(erreur);
    }
}

// The whole output into nom, as -o asks; false once said on erreurs.
bool ecrire_fichier(const char* nom, const std::string& texte, FILE* erreurs) {
    OptionsEcriture o;
    o.tubes = true;  // a FIFO gets the bytes, as the shell's > would give them
    o.prefixe = ".jeuvie-motif-";
    // errno still holds the cause of the failure when pas_ecrit is called below, so no call that
    // could change it belongs in between.
    if (EcrireFichierEntier(nom, texte.data(), texte.size(), o)) return true;
    std::fprintf(erreurs, _("%s : %s : écriture impossible (%s)\n"), kJeuvieMotif.nom, nom,
                 pas_ecrit(errno).c_str());
    return false;
}

}  // namespace

// Options come first and the scan stops at the first argument that is not one; a lone "-" counts
// as a file name. When -o or --to is repeated, the last one wins.
std::optional<Demande> LireDemande(int argc, const char* const* argv) {
    Demande d = {FormatMotif::Jeuvie, argc};
    int i = 1;
    for (; i < argc && argv[i][0] == '-' && argv[i][1] != '\0'; ++i) {
        const char* a = argv[i];
        // The "--" itself is stepped over, so that a file whose name begins with a dash can follow
        // it.
        if (std::strcmp(a, "--") == 0) {
            ++i;
            break;
        }
        // An -o with nothing or an empty string after it matches neither this test nor the next,
        // and ends in the refusal below, which names -o.
        if (std::strcmp(a, "-o") == 0 && i + 1 < argc && argv[i + 1][0] != '\0') {
            d.fichier = argv[++i];
            continue;
        }
        // The attached form: -osortie.rle gives sortie.rle.
        if (std::strncmp(a, "-o", 2) == 0 && a[2] != '\0') {
            d.fichier = a + 2;
            continue;
        }
        // Any other option leaves nom null and so is refused too. The refusal names the bad format
        // when there is one, as xyz in --to xyz, and otherwise the option itself, as for --to=
        // with nothing after it.
        const char* nom = nullptr;
        if (std::strcmp(a, "--to") == 0 && i + 1 < argc) nom = argv[++i];
        if (std::strncmp(a, "--to=", 5) == 0) nom = a + 5;
        std::optional<FormatMotif> f = nom ? format_nomme(nom) : std::nullopt;
        if (!f) {
            RefuserArguments(kJeuvieMotif, nom && *nom ? nom : a);
            return std::nullopt;
        }
        d.format = *f;
    }
    // Options alone are not enough: with --to rle and no more, i has reached argc and no file is
    // left to convert.
    if (i >= argc) {
        RefuserArguments(kJeuvieMotif);
        return std::nullopt;
    }
    d.premier = i;
    return d;
}

int Convertir(int argc, const char* const* argv, const Demande& d, FILE* sortie, FILE* erreurs) {
    int statut = 0;
    int convertis = 0;
    std::string tout;  // what -o writes
    for (int i = d.premier; i < argc; ++i) {
        FILE* f = OuvrirMotif(argv[i]);  // a FIFO is refused, never waited on
        int16_t table[kCellules];
        // The grid is reset for each file, so no cell of the previous pattern carries over.
        InitGrille(table);
        FormatMotif format;
        RapportLecture rapport;
        LectureMotif lu =
            f ? LireMotifTousFormats(f, table, &format, &rapport) : LectureMotif::Illisible;
        if (f) std::fclose(f);
        if (lu != LectureMotif::Valide) {
            std::fprintf(erreurs, _("%s : %s : %s\n"), kJeuvieMotif.nom, argv[i],
                         pourquoi(argv[i], lu, rapport).c_str());
            statut = 1;
            continue;
        }
        // A pattern made for another rule is only a warning: its cells are converted all the same
        // and the status stays as it was.
        if (!EstRegleDuJeu(rapport.regle))
            std::fprintf(erreurs, _("%s : %s : %s\n"), kJeuvieMotif.nom, argv[i],
                         AvisRegle(rapport.regle).c_str());
        std::string texte = EcrireMotif(table, d.format);
        ++convertis;
        if (d.fichier)
            tout += texte;
        else
            std::fwrite(texte.data(), 1, texte.size(), sortie);
    }
    // With no file converted the target is left alone, and statut is already 1 because each input
    // failed. If some were converted, their text is written even though others failed. sortie
    // received nothing, so its check is skipped.
    if (d.fichier) {
        if (convertis > 0 && !ecrire_fichier(d.fichier, tout, erreurs)) statut = 1;
        return statut;
    }
    // Flushing brings out a write error still hidden in the buffer, which would otherwise go
    // unseen with a status of 0.
    if (std::fflush(sortie) != 0 || std::ferror(sortie)) {
        std::fprintf(erreurs, _("%s : écriture impossible sur la sortie standard\n"),
                     kJeuvieMotif.nom);
        statut = 1;
    }
    return statut;
}
