// jeuvie-recherche: the search for the rule's patterns in a box of cells,
// and (--fichier) the writer of one catalogue file, which tools/catalogue.sh
// runs for each pattern of data/motifs:
//   jeuvie-recherche --fichier NOM [--texte LIGNE]... [--graine X | --depuis X G | CELLULE...]
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "demande.h"
#include "langue/traduction.h"
#include "fichier.h"
#include "graine.h"
#include "recherche.h"

namespace {

// --fichier: the start is a seed's, a state of a seed's game, or the cells given.
int fichier(int argc, char** argv) {
    Description d;
    d.nom = argv[2];
    Etat motif{};
    for (int i = 3; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--texte" && i + 1 < argc) {
            d.lignes.push_back(argv[++i]);
        } else if (a == "--graine" && i + 1 < argc) {
            d.graine = std::atol(argv[++i]);
            motif = EtatDeGraine(uint32_t(d.graine));
        } else if (a == "--depuis" && i + 2 < argc) {
            d.depuis = std::atol(argv[++i]);
            d.generation = std::atol(argv[++i]);
            motif = EtatDeGraine(uint32_t(d.depuis));
            for (long g = 0; g < d.generation; ++g) motif = Suivant(motif);
        } else {
            char* fin = nullptr;
            long b = std::strtol(a.c_str(), &fin, 10);
            if (a.empty() || *fin || b < 0 || b >= kCellules) return RefuserArguments(kJeuvieRecherche, argv[i]);
            motif[b / kColonnes] |= uint64_t{1} << (b % kColonnes);
        }
    }
    std::fputs(FichierCatalogue(d, motif).c_str(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (auto statut = OptionsCommunes(argc, argv, kJeuvieRecherche)) return *statut;
    if (argc > 2 && std::string(argv[1]) == "--fichier") return fichier(argc, argv);
    std::optional<Demande> d = LireDemande(argc, argv);
    if (!d) return kStatutUsage;
    try {
        return LancerRecherche(*d, stdout, stderr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, _("%s : %s\n"), kJeuvieRecherche.nom, e.what());
        return 1;
    }
}
