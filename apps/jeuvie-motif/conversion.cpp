// conversion: the converter's options, and each file read then written.
#include "conversion.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "jeuvie/formats/fichier.h"
#include "jeuvie/grille.h"
#include "programme/options.h"

const Programme kJeuvieMotif = {
    "jeuvie-motif",
    "[--to jeuvie|rle|cells|life106] FICHIER...",
    "Convertit des fichiers de motif et écrit le résultat sur la sortie standard.\n"
    "Chaque FICHIER est lu dans le format que montre son contenu, comme le lit le\n"
    "choix 1 du jeu : la liste d'indices du jeu, RLE, texte .cells ou Life 1.06.\n"
    "Les motifs RLE et .cells sont centrés dans la grille de 39 × 29, les\n"
    "cellules Life 1.06 comptées depuis la case du centre (colonne 19, ligne 14).\n"
    "--to choisit le format écrit, celui du jeu par défaut ; RLE et .cells\n"
    "décrivent toute la grille, pour que les positions restent les mêmes.\n"
    "Un fichier illisible ou non valide est signalé sur la sortie d'erreur,\n"
    "rien n'est écrit pour lui, et le statut de sortie est 1.\n",
    false,
    nullptr,
    nullptr,
};

namespace {

struct NomFormat {
    const char* nom;
    FormatMotif format;
};

const NomFormat kFormats[] = {
    {"jeuvie", FormatMotif::Jeuvie},
    {"rle", FormatMotif::Rle},
    {"cells", FormatMotif::Cells},
    {"life106", FormatMotif::Life106},
};

std::optional<FormatMotif> format_nomme(const char* nom) {
    for (const NomFormat& f : kFormats)
        if (std::strcmp(nom, f.nom) == 0) return f.format;
    return std::nullopt;
}

const char kNonValide[] =
    "donnée non valide (motif mal formé, ou qui ne tient pas dans la grille de 39 × 29)";

// Why the file nom could not be read, for its message: what the system says
// of that name, so that a missing file or a folder is told from a bad disk.
std::string illisible(const char* nom) {
    std::string m = "fichier illisible";
    struct stat st;
    if (stat(nom, &st) != 0) return m + " (" + std::strerror(errno) + ")";
    if (S_ISDIR(st.st_mode)) return m + " (c'est un dossier)";
    if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode))
        return m + " (un tube ou une prise n'est jamais lu)";
    if (access(nom, R_OK) != 0) return m + " (" + std::strerror(errno) + ")";
    return m;
}

}  // namespace

std::optional<Demande> LireDemande(int argc, const char* const* argv) {
    Demande d = {FormatMotif::Jeuvie, argc};
    int i = 1;
    for (; i < argc && argv[i][0] == '-' && argv[i][1] != '\0'; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--") == 0) {
            ++i;
            break;
        }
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
    if (i >= argc) {
        RefuserArguments(kJeuvieMotif);
        return std::nullopt;
    }
    d.premier = i;
    return d;
}

int Convertir(int argc, const char* const* argv, const Demande& d, FILE* sortie, FILE* erreurs) {
    int statut = 0;
    for (int i = d.premier; i < argc; ++i) {
        FILE* f = OuvrirMotif(argv[i]);  // a FIFO is refused, never waited on
        int16_t table[kCellules];
        InitGrille(table);
        LectureMotif lu = f ? LireMotifTousFormats(f, table) : LectureMotif::Illisible;
        if (f) std::fclose(f);
        if (lu != LectureMotif::Valide) {
            std::string pourquoi = lu == LectureMotif::Illisible ? illisible(argv[i]) : kNonValide;
            std::fprintf(erreurs, "%s : %s : %s\n", kJeuvieMotif.nom, argv[i], pourquoi.c_str());
            statut = 1;
            continue;
        }
        std::string texte = EcrireMotif(table, d.format);
        std::fwrite(texte.data(), 1, texte.size(), sortie);
    }
    if (std::fflush(sortie) != 0 || std::ferror(sortie)) {
        std::fprintf(erreurs, "%s : écriture impossible sur la sortie standard\n",
                     kJeuvieMotif.nom);
        statut = 1;
    }
    return statut;
}
