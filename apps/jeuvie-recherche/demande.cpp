// demande: the search's options and their refusals, worded as the census's.
#include "demande.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "langue/traduction.h"
#include "programme/valeurs.h"
#include "regle/destin.h"

// Turns the command line into one Demande, or into nothing at the first refusal. LireDemande hands
// the arguments in turn to lire_option, which checks each value alone and stores it, then makes
// the checks that need the whole line. The number of cells waits as text until the end, because
// its upper bound is the area of the box and --boite may come after it. A repeated option simply
// overwrites the earlier value.
const Programme kJeuvieRecherche = {
    "jeuvie-recherche",
    N_("--cellules N --boite LxH [--periode P] [--vaisseaux] [--allumeurs]\n"
    "       [--longevifs G] [--limite M] [--sortie DOSSIER] [-j N]"),
    N_("Cherche des motifs du jeu de la vie : chaque départ de N cellules vivantes dans\n"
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
    "  jeuvie-recherche --fichier NOM [--texte LIGNE]... [--graine X | --depuis X G | CELLULE...]\n"),
    false,
    nullptr,
    N_("Fichiers : chaque motif trouvé dans DOSSIER/SORTE-K.rle (periodeP, vaisseau,\n"
    "allumeur, longevif ; K à partir de 1), qui n'est remplacé qu'une fois écrit en\n"
    "entier.\n"),
};

namespace {

constexpr long kFilsMax = 256;  // the most threads -j takes

// "LxH", each side 1..kCoteMax.
bool boite(const char* v, Demande& d) {
    // The first 'x' parts the two sides: "3x4" gives 3 columns and 4 rows. A capital X is not
    // found and is refused. The fields of d are set once both sides are good, so a refusal leaves
    // them as they were.
    const char* x = std::strchr(v, 'x');
    if (!x) return false;
    std::string l(v, x);
    auto largeur = Entier(l.c_str(), 1, kCoteMax), hauteur = Entier(x + 1, 1, kCoteMax);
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
    } else if ((v = ValeurOption(argc, argv, i, "--cellules"))) {
        // A null v means another option, so an empty value still enters this branch and has to be
        // refused here. The comma drops what RefuserValeur returns and makes the result false.
        if (!*v) return RefuserValeur(kJeuvieRecherche, "--cellules", v, _("un nombre de cellules attendu")), false;
        cellules = v;  // its bounds depend on the box
    } else if ((v = ValeurOption(argc, argv, i, "--boite"))) {
        if (!boite(v, d)) return RefuserValeur(kJeuvieRecherche, "--boite", v, _("LxH attendu, chaque côté de 1 à 8")), false;
    } else if ((v = ValeurOption(argc, argv, i, "--periode"))) {
        auto n = EntierOption(kJeuvieRecherche, "--periode", v, 1, kLimiteDestinMax);
        if (!n) return false;
        // The bounds were checked just above as a long, so the narrowing loses nothing.
        d.periode = int(*n);
    } else if ((v = ValeurOption(argc, argv, i, "--longevifs"))) {
        // Zero is allowed here, unlike for --periode, because "not asked" is -1: --longevifs 0 is
        // a real request that accepts a start dying or settling at any generation.
        auto n = EntierOption(kJeuvieRecherche, "--longevifs", v, 0, kLimiteDestinMax);
        if (!n) return false;
        d.longevifs = int32_t(*n);
    } else if ((v = ValeurOption(argc, argv, i, "--limite"))) {
        auto n = EntierOption(kJeuvieRecherche, "--limite", v, 1, kLimiteDestinMax);
        if (!n) return false;
        d.limite = int32_t(*n);
    } else if ((v = ValeurOption(argc, argv, i, "--sortie"))) {
        if (!*v) return RefuserValeur(kJeuvieRecherche, "--sortie", v, _("un nom de dossier attendu")), false;
        d.sortie = v;
    } else if ((v = ValeurOption(argc, argv, i, "-j"))) {
        auto n = EntierOption(kJeuvieRecherche, "-j", v, 1, kFilsMax);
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
    // The callers mark quoi with N_ without translating it; the translation is made here.
    // Returning nullopt_t lets LireDemande end with "return manque(...)".
    std::fprintf(stderr, _("%s : %s\n\n"), kJeuvieRecherche.nom, langue::Traduire(quoi));
    AfficherUsage(stderr, kJeuvieRecherche);
    return std::nullopt;
}

}  // namespace

std::optional<Demande> LireDemande(int argc, const char* const* argv) {
    Demande d;
    // Replaces the struct's default of 1 before the options are read, so that a -j on the command
    // line has the last word.
    d.fils = FilsParDefaut();
    const char* cellules = nullptr;
    for (int i = 1; i < argc; ++i)
        if (!lire_option(argc, argv, i, d, cellules)) return std::nullopt;
    // A side read from --boite is at least 1, so a zero width can only mean that the option was
    // not given. This must come before the bound on the cells, which would otherwise be computed
    // from an empty box.
    if (!d.largeur) return manque(N_("--boite manque"));
    if (!cellules) return manque(N_("--cellules manque"));
    // For --boite 3x4 the bound is 12, so --cellules 12 is taken and 13 refused.
    auto n = EntierOption(kJeuvieRecherche, "--cellules", cellules, 1, d.largeur * d.hauteur);
    if (!n) return std::nullopt;
    d.cellules = int(*n);
    // Each test matches the field's own "not asked" value: zero or false, but negative for
    // longevifs.
    if (!d.periode && !d.vaisseaux && !d.allumeurs && d.longevifs < 0)
        return manque(N_("rien à garder : --periode, --vaisseaux, --allumeurs ou --longevifs"));
    return d;
}
