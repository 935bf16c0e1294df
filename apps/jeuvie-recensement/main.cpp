// jeuvie-recensement: the census of the starts' fates under the game's rule.
#include <cstdio>

#include "demande.h"
#include "recensement.h"

int main(int argc, char** argv) {
    if (auto statut = OptionsCommunes(argc, argv, kJeuvieRecensement)) return *statut;
    std::optional<Demande> d = LireDemande(argc, argv);
    if (!d) return kStatutUsage;
    return LancerRecensement(*d, stdout, stderr);
}
