// demande: the search's options and their refusals, worded as the census's.
#include "demande.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "regle/destin.h"

const Programme kJeuvieRecherche = {
    "jeuvie-recherche",
    "--cellules N --boite LxH [--periode P] [--vaisseaux] [--allumeurs]\n"
    "       [--longevifs G] [--limite M] [--sortie DOSSIER] [-j N]",
    "Cherche des motifs du jeu de la vie : chaque départ de N cellules vivantes dans\n"
    "une boîte de L × H cases, posée au centre de la grille, est joué avec la règle\n"
    "du jeu jusqu'à M générations, et gardé quand il est ce qui est demandé. Chaque\n"
    "motif trouvé est écrit une fois, aux rotations et symétries près, en RLE avec\n"
    "ses lignes #N et #C, comme ceux du catalogue. Le résumé s'écrit sur la sortie\n"
    "standard ; sur un terminal, une barre de progression sur la sortie d'erreur.\n"
    "Ctrl+C arrête la recherche et garde ce qui a été trouvé.\n"
    "  --cellules N     cellules vivantes de chaque départ, de 1 à L × H\n"
    "  --boite LxH      la boîte, chaque côté de 1 à 8\n"
    "  --periode P      garde les oscillateurs de période P, de 1 à 100000\n"
    "  --vaisseaux      garde les vaisseaux\n"
    "  --allumeurs      garde les départs qui ne se stabilisent pas (la mer chaotique)\n"
    "  --longevifs G    garde les départs qui meurent ou se stabilisent à la\n"
    "                   génération G ou plus tard\n"
    "  --limite M       générations jouées au plus, de 1 à 100000 (1000 par défaut)\n"
    "  --sortie DOSSIER le dossier des motifs trouvés (le dossier courant par défaut)\n"
    "  -j N             fils de calcul, de 1 à 256 (par défaut un par cœur)\n"
    "Un fichier du catalogue (tools/catalogue.sh) :\n"
    "  jeuvie-recherche --fichier NOM [--texte LIGNE]... [--graine X | --depuis X G | CELLULE...]\n",
    false,
    nullptr,
    "Fichiers : chaque motif trouvé dans DOSSIER/SORTE-K.rle (periodeP, vaisseau,\n"
    "allumeur, longevif ; K à partir de 1), qui n'est remplacé qu'une fois écrit en\n"
    "entier.\n",
};

namespace {

constexpr long kFilsMax = 256;  // the most threads -j takes

// A whole decimal number in lo..hi, or nothing.
std::optional<long> entier(const char* texte, long lo, long hi) {
    if (!texte || !*texte) return std::nullopt;
    char* fin = nullptr;
    errno = 0;
    long n = std::strtol(texte, &fin, 10);
    if (errno || *fin || n < lo || n > hi) return std::nullopt;
    return n;
}

int fils_par_defaut() {
    unsigned n = std::thread::hardware_concurrency();
    return n ? int(n) : 1;
}

// The value of an option: "--opt=v", "-jN", or the next argument.
const char* valeur(int argc, const char* const* argv, int& i, const char* nom) {
    const char* a = argv[i];
    size_t n = std::strlen(nom);
    if (std::strncmp(a, nom, n) != 0) return nullptr;
    if (a[n] == '=' && nom[1] == '-') return a + n + 1;
    if (a[n] != '\0' && nom[1] != '-') return a + n;
    if (a[n] != '\0') return nullptr;
    return i + 1 < argc ? argv[++i] : "";
}

// The refusal of a value, or of its absence, then the usage.
std::nullopt_t refuser_valeur(const char* option, const char* v, const std::string& attendu) {
    const char* nom = kJeuvieRecherche.nom;
    if (*v)
        std::fprintf(stderr, "%s : valeur refusée pour %s : %s (%s)\n\n", nom, option, v,
                     attendu.c_str());
    else
        std::fprintf(stderr, "%s : valeur manquante pour %s (%s)\n\n", nom, option,
                     attendu.c_str());
    AfficherUsage(stderr, kJeuvieRecherche);
    return std::nullopt;
}

std::optional<long> entier_de(const char* option, const char* v, long lo, long hi) {
    auto n = entier(v, lo, hi);
    if (!n)
        refuser_valeur(option, v,
                       "un entier de " + std::to_string(lo) + " à " + std::to_string(hi) + " attendu");
    return n;
}

// "LxH", each side 1..kCoteMax.
bool boite(const char* v, Demande& d) {
    const char* x = std::strchr(v, 'x');
    if (!x) return false;
    std::string l(v, x);
    auto largeur = entier(l.c_str(), 1, kCoteMax), hauteur = entier(x + 1, 1, kCoteMax);
    if (!largeur || !hauteur) return false;
    d.largeur = int(*largeur);
    d.hauteur = int(*hauteur);
    return true;
}

// One option at argv[i] read into d; false when refused (already said).
bool lire_option(int argc, const char* const* argv, int& i, Demande& d, const char*& cellules) {
    const char* a = argv[i];
    const char* v = nullptr;
    if (std::strcmp(a, "--vaisseaux") == 0) {
        d.vaisseaux = true;
    } else if (std::strcmp(a, "--allumeurs") == 0) {
        d.allumeurs = true;
    } else if ((v = valeur(argc, argv, i, "--cellules"))) {
        if (!*v) return refuser_valeur("--cellules", v, "un nombre de cellules attendu"), false;
        cellules = v;  // its bounds depend on the box
    } else if ((v = valeur(argc, argv, i, "--boite"))) {
        if (!boite(v, d)) return refuser_valeur("--boite", v, "LxH attendu, chaque côté de 1 à 8"), false;
    } else if ((v = valeur(argc, argv, i, "--periode"))) {
        auto n = entier_de("--periode", v, 1, kLimiteDestinMax);
        if (!n) return false;
        d.periode = int(*n);
    } else if ((v = valeur(argc, argv, i, "--longevifs"))) {
        auto n = entier_de("--longevifs", v, 0, kLimiteDestinMax);
        if (!n) return false;
        d.longevifs = int32_t(*n);
    } else if ((v = valeur(argc, argv, i, "--limite"))) {
        auto n = entier_de("--limite", v, 1, kLimiteDestinMax);
        if (!n) return false;
        d.limite = int32_t(*n);
    } else if ((v = valeur(argc, argv, i, "--sortie"))) {
        if (!*v) return refuser_valeur("--sortie", v, "un nom de dossier attendu"), false;
        d.sortie = v;
    } else if ((v = valeur(argc, argv, i, "-j"))) {
        auto n = entier_de("-j", v, 1, kFilsMax);
        if (!n) return false;
        d.fils = int(*n);
    } else {
        RefuserArguments(kJeuvieRecherche, a);
        return false;
    }
    return true;
}

// What is missing from a whole request, said with the usage.
std::nullopt_t manque(const char* quoi) {
    std::fprintf(stderr, "%s : %s\n\n", kJeuvieRecherche.nom, quoi);
    AfficherUsage(stderr, kJeuvieRecherche);
    return std::nullopt;
}

}  // namespace

std::optional<Demande> LireDemande(int argc, const char* const* argv) {
    Demande d;
    d.fils = fils_par_defaut();
    const char* cellules = nullptr;
    for (int i = 1; i < argc; ++i)
        if (!lire_option(argc, argv, i, d, cellules)) return std::nullopt;
    if (!d.largeur) return manque("--boite manque");
    if (!cellules) return manque("--cellules manque");
    auto n = entier_de("--cellules", cellules, 1, d.largeur * d.hauteur);
    if (!n) return std::nullopt;
    d.cellules = int(*n);
    if (!d.periode && !d.vaisseaux && !d.allumeurs && d.longevifs < 0)
        return manque("rien à garder : --periode, --vaisseaux, --allumeurs ou --longevifs");
    return d;
}
