// jeuvie-motif: converts pattern files between the game's own format, RLE,
// plaintext and Life 1.06, onto standard output or, with -o, into a file.
#include <cstdio>

#include "conversion.h"
#include "programme/options.h"

int main(int argc, char** argv) {
    if (auto statut = OptionsCommunes(argc, argv, kJeuvieMotif)) return *statut;
    std::optional<Demande> d = LireDemande(argc, argv);
    if (!d) return kStatutUsage;
    return Convertir(argc, argv, *d, stdout, stderr);
}
