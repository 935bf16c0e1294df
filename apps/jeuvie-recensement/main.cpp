// jeuvie-recensement: the census of the starts' fates under the game's rule.
#include <cstdio>
#include <exception>

#include "demande.h"
#include "langue/traduction.h"
#include "motif.h"
#include "recensement.h"

// An exception that ends the census unwinds the stack on its way here, so that
// the CSV's temporary file is removed (an uncaught one would abort past it).
int main(int argc, char** argv) {
    if (auto statut = OptionsCommunes(argc, argv, kJeuvieRecensement)) return *statut;
    std::optional<Demande> d = LireDemande(argc, argv);
    if (!d) return kStatutUsage;
    if (d->motif >= 0) return EcrireMotifDeGraine(d->motif, d->limite, d->fichier, stdout, stderr);
    try {
        return LancerRecensement(*d, stdout, stderr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, _("%s : %s\n"), kJeuvieRecensement.nom, e.what());
        return 1;
    }
}
