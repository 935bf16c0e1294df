// fichier: the claims of one catalogue file, from the pattern's history.
#include "fichier.h"

#include "graine.h"
#include "regle/formats/formats.h"

namespace {

// Writes the text of one catalogue file by playing the pattern for up to 1000 generations and
// wording what its history shows. The name and free lines come first, then the computed claims,
// then the board in RLE. The wording is fixed because a test reads it back.
constexpr int kLimite = 1000;

std::string c(const std::string& texte) { return "#C " + texte + "\n"; }

std::string destin(const Histoire& h) {
    switch (h.fin) {
    case FinRecherche::meurt:
        return "destin: meurt a la generation " + std::to_string(h.generation);
    case FinRecherche::periodique:
        return "destin: periodique, periode " + std::to_string(h.periode) + ", des la generation " +
               std::to_string(h.generation);
    default:
        return "destin: non resolu a la generation " + std::to_string(h.generation);
    }
}

}  // namespace

std::string FichierCatalogue(const Description& d, const Etat& motif) {
    Histoire h = Evoluer(motif, kLimite);
    std::string t = "#N " + d.nom + "\n";
    for (const std::string& l : d.lignes) t += c(l);
    t += c(destin(h));
    // Independent of the fate: a pattern may show a spaceship and still die, repeat or stay
    // unresolved.
    if (h.vaisseau)
        t += c("vaisseau: periode " + std::to_string(h.v_periode) + ", deplacement " +
               std::to_string(h.v_dx) + " " + std::to_string(h.v_dy) + ", des la generation " +
               std::to_string(h.v_generation));
    t += c("population max: " + std::to_string(h.population_max) + " a la generation " +
           std::to_string(h.generation_max));
    t += c(std::string("bords: ") + (h.bords ? "touches" : "jamais touches"));
    // Seed 0 is a real one; a negative value means none was given.
    if (d.graine >= 0) t += c("graine: " + std::to_string(d.graine));
    if (d.depuis >= 0)
        t += c("depuis la graine: " + std::to_string(d.depuis) + ", a la generation " +
               std::to_string(d.generation));
    int16_t table[kCellules];
    DepaquerBits(motif.data(), table);
    return t + EcrireRle(table);
}
