// jeuvie-motif: converts pattern files between the game's own format, RLE,
// plaintext and Life 1.06, onto standard output or, with -o, into a file;
// with --catalogue, lists the catalogue's patterns.
#include <cstdio>
#include <cstring>

#include "catalogue_liste.h"

#include "conversion.h"
#include "programme/options.h"

int main(int argc, char** argv) {
    if (auto statut = OptionsCommunes(argc, argv, kJeuvieMotif)) return *statut;
    if (argc >= 2 && std::strcmp(argv[1], "--catalogue") == 0) {
        if (argc > 2) return RefuserArguments(kJeuvieMotif, argv[2]);
        return ListerCatalogue(stdout, stderr);
    }
    std::optional<Demande> d = LireDemande(argc, argv);
    if (!d) return kStatutUsage;
    return Convertir(argc, argv, *d, stdout, stderr);
}
