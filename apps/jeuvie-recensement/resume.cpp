// resume: the counts and records of the census, and its summary.
#include "resume.h"

#include <algorithm>

#include "langue/traduction.h"
#include "motif.h"
#include "programme/nombres.h"

namespace {

// The smaller start wins a tie: by seed, then by size, then by cells.
bool avant(const Depart& a, const Depart& b) {
    if (a.graine != b.graine) return a.graine < b.graine;
    if (a.taille != b.taille) return a.taille < b.taille;
    // Compared cell by cell: 10-11-12 comes before 10-11-13. Two equal starts give false both
    // ways, as a strict order must.
    return std::lexicographical_compare(a.cellules, a.cellules + a.taille, b.cellules,
                                        b.cellules + b.taille);
}

// e becomes this one when it has none yet, a larger value, or the same from a smaller start.
void retenir(Exemple& e, int64_t valeur, int32_t generation, const Depart& d) {
    // With 120 held by seed 9, a 120 from seed 4 takes its place and a 120 from seed 12 does not.
    // Ties settled this way make the result the same whatever order the starts or the threads'
    // counts come in.
    if (e.trouve && (valeur < e.valeur || (valeur == e.valeur && !avant(d, e.depart)))) return;
    e = {true, valeur, generation, d};
}

// An empty example must not get through: its valeur of 0 would otherwise become the record of an e
// that has none yet.
void retenir(Exemple& e, const Exemple& autre) {
    if (autre.trouve) retenir(e, autre.valeur, autre.generation, autre.depart);
}

double pour_cent(uint64_t n, uint64_t total) {
    // A census interrupted before its first start has a total of 0, and shows 0.0 rather than the
    // result of 0 / 0.
    return total ? 100.0 * double(n) / double(total) : 0.0;
}


// The command that writes a record's start, on the line under it; a start
// the seeding enumerated has no seed to name.
void commande(std::FILE* f, const Depart& d, int32_t limite) {
    if (d.graine >= 0) std::fprintf(f, "      %s\n", CommandeDuMotif(d.graine, limite).c_str());
}

std::string qui(const Depart& d) {
    std::string cellules = Cellules(d);
    // Room for the words and the seed, then six characters a cell: up to five digits and the dash.
    // snprintf cuts a longer translation short instead of writing past the end.
    char s[64 + kTailleMax * 6];
    if (d.graine >= 0)
        std::snprintf(s, sizeof s, _("graine %d, cellules %s"), int(d.graine), cellules.c_str());
    else
        std::snprintf(s, sizeof s, _("cellules %s"), cellules.c_str());
    return s;
}

const char* const kNomsFins[3] = {"meurt", "périodique", "non résolu"};

void afficher_fins(std::FILE* f, const Bilan& b) {
    std::fprintf(f, _("Destins par taille du départ :\n"));
    std::fprintf(f, _("  cellules   départs         meurt            périodique       non résolu\n"));
    uint64_t somme[3] = {};
    for (int t = kTailleMin; t <= kTailleMax; ++t) {
        uint64_t n = b.fins[t][0] + b.fins[t][1] + b.fins[t][2];
        // A size that no start has gets no row; this also keeps the table short when the census
        // was interrupted early.
        if (n == 0) continue;
        std::fprintf(f, "  %8d %10s", t, NombreEcrit(n).c_str());
        for (int k = 0; k < 3; ++k) {
            // A row's percentages are of that size's own starts: 30 deaths among 120 starts read
            // 25.0 %. The last row's are of b.total.
            std::fprintf(f, "  %10s %5.1f %%", NombreEcrit(b.fins[t][k]).c_str(), pour_cent(b.fins[t][k], n));
            somme[k] += b.fins[t][k];
        }
        std::fprintf(f, "\n");
    }
    std::fprintf(f, "  %8s %10s", _("tous"), NombreEcrit(b.total).c_str());
    for (int k = 0; k < 3; ++k)
        std::fprintf(f, "  %10s %5.1f %%", NombreEcrit(somme[k]).c_str(), pour_cent(somme[k], b.total));
    std::fprintf(f, "\n\n");
}

void afficher_partie(std::FILE* f, const Bilan& b) {
    std::fprintf(f, _("Images montrées par la partie après le départ :\n"));
    // Begins at 1, so starts counted under images[0] get no line, though they remain in b.total,
    // the base of the percentages.
    for (int i = 1; i <= kGenerationsMax; ++i)
        if (b.images[i])
            std::fprintf(f, _("  %2d : %10s  %5.1f %%\n"), i, NombreEcrit(b.images[i]).c_str(),
                         pour_cent(b.images[i], b.total));
    std::fprintf(f, _("Offre de sauvegarde en fin de partie : %s sur %s (%.1f %%)\n\n"),
                 Compter(b.offres, N_("partie"), N_("parties")).c_str(), NombreEcrit(b.total).c_str(),
                 pour_cent(b.offres, b.total));
}

void afficher_periodes(std::FILE* f, const Bilan& b) {
    std::fprintf(f, _("Oscillateurs où finissent les parties (période : départs) :\n"));
    if (b.periodes.empty()) std::fprintf(f, _("  aucun\n"));
    for (auto& [p, n] : b.periodes) {
        // at() throws on a missing key. ajouter and fusionner fill periodes and exemples_periodes
        // with the same periods, and any new code that adds to one must add to the other.
        const Exemple& e = b.exemples_periodes.at(p);
        std::fprintf(f, _("  %3d : %10s  %6.2f %%   par exemple %s\n"), p, NombreEcrit(n).c_str(),
                     pour_cent(n, b.total), qui(e.depart).c_str());
    }
    std::fprintf(f, "\n");
}

void afficher_vaisseaux(std::FILE* f, const Bilan& b) {
    std::fprintf(f, _("Vaisseaux vus (période, déplacement) :\n"));
    if (b.vaisseaux.empty()) std::fprintf(f, _("  aucun\n"));
    for (auto& [cle, v] : b.vaisseaux) {
        // The key's order, period then dx then dy, is the one ajouter builds it in; the map
        // therefore lists the ships by period first. %+d writes the sign even when positive, as in
        // (+1, -1).
        auto [p, dx, dy] = cle;
        std::fprintf(f, _("  période %d, (%+d, %+d) : %s, par exemple %s (génération %d)\n"), p, dx,
                     dy, Compter(v.nombre, N_("départ"), N_("départs")).c_str(), qui(v.exemple.depart).c_str(),
                     v.exemple.generation);
    }
    std::fprintf(f, "\n");
}

void afficher_records(std::FILE* f, const Bilan& b, int32_t limite) {
    std::fprintf(f, _("Records :\n"));
    // Stays unset when no counted start died, and the record is then left out. The next two
    // records work the same way.
    if (b.plus_longue_vie.trouve) {
        std::fprintf(f, _("  la plus longue vie : meurt à la génération %lld, %s\n"),
                     (long long)b.plus_longue_vie.valeur, qui(b.plus_longue_vie.depart).c_str());
        commande(f, b.plus_longue_vie.depart, limite);
    }
    if (b.plus_longue_entree.trouve) {
        std::fprintf(f, _("  le cycle le plus tardif : périodique dès la génération %lld, %s\n"),
                     (long long)b.plus_longue_entree.valeur, qui(b.plus_longue_entree.depart).c_str());
        commande(f, b.plus_longue_entree.depart, limite);
    }
    if (b.plus_grande.trouve) {
        std::fprintf(f, _("  la plus grande population : %s à la génération %d, %s\n"),
                     Compter(uint64_t(b.plus_grande.valeur), N_("cellule"), N_("cellules")).c_str(),
                     b.plus_grande.generation, qui(b.plus_grande.depart).c_str());
        commande(f, b.plus_grande.depart, limite);
    }
}

}  // namespace

std::string Cellules(const Depart& d) {
    std::string s;
    for (int i = 0; i < d.taille; ++i) {
        if (i) s += '-';
        s += std::to_string(d.cellules[i]);
    }
    return s;
}

// Takes no lock: a Bilan is to be filled by one thread at a time, and fusionner adds it to the
// others once the threads have ended.
void Bilan::ajouter(const Depart& d, const Destin& destin) {
    ++total;
    // The clamp keeps the index inside the table, a size above kTailleMax being counted in the
    // last row. Fin's value is the column, so its order must stay that of the printed headings:
    // meurt, periodique, non_resolu.
    fins[std::clamp<int>(d.taille, 0, kTailleMax)][int(destin.fin)]++;
    images[std::clamp<int>(destin.images, 0, kGenerationsMax)]++;
    offres += destin.offre;
    if (destin.fin == Fin::meurt) retenir(plus_longue_vie, destin.generation, destin.generation, d);
    if (destin.fin == Fin::periodique) {
        periodes[destin.periode]++;
        // The value is 0 for every start, so retenir always sees a tie and keeps the smallest
        // start as the period's example. The next line passes the generation instead, and so keeps
        // the latest entry into a cycle.
        retenir(exemples_periodes[destin.periode], 0, destin.generation, d);
        retenir(plus_longue_entree, destin.generation, destin.generation, d);
    }
    // Looked at apart from the fate, so a start with a ship is counted here as well as under its
    // own ending.
    if (destin.vaisseau.trouve) {
        const Vaisseau& v = destin.vaisseau;
        CompteVaisseau& c = vaisseaux[{v.periode, v.dx, v.dy}];
        ++c.nombre;
        retenir(c.exemple, 0, v.generation, d);
    }
    // Done for every start, whatever its fate, so this record exists as soon as one start is
    // counted.
    retenir(plus_grande, destin.population_max, destin.generation_max, d);
}

// Only sums and retenir are used, so the threads' counts can be merged in any order with the same
// result, and an empty Bilan changes nothing. A field added to Bilan has to be merged here too, or
// the threads' share of it is lost.
void Bilan::fusionner(const Bilan& autre) {
    total += autre.total;
    for (int t = 0; t <= kTailleMax; ++t)
        for (int k = 0; k < 3; ++k) fins[t][k] += autre.fins[t][k];
    for (int i = 0; i <= kGenerationsMax; ++i) images[i] += autre.images[i];
    offres += autre.offres;
    for (auto& [p, n] : autre.periodes) periodes[p] += n;
    // operator[] makes an empty Exemple for a period not met yet, and retenir fills it with
    // whatever comes first.
    for (auto& [p, e] : autre.exemples_periodes) retenir(exemples_periodes[p], e);
    for (auto& [cle, v] : autre.vaisseaux) {
        CompteVaisseau& c = vaisseaux[cle];
        c.nombre += v.nombre;
        retenir(c.exemple, v.exemple);
    }
    retenir(plus_longue_vie, autre.plus_longue_vie);
    retenir(plus_longue_entree, autre.plus_longue_entree);
    retenir(plus_grande, autre.plus_grande);
}

void AfficherBilan(std::FILE* f, const Bilan& b, bool toutes, int32_t limite, bool interrompu,
                   double secondes) {
    // Both wordings take the limit as their single %d, and a translation of either must keep it.
    std::fprintf(f,
                 toutes ? _("Recensement des départs que le semis peut construire, jusqu'à %d "
                            "générations\n")
                        : _("Recensement des départs des parties du choix 0 (une par graine), "
                            "jusqu'à %d générations\n"),
                 limite);
    if (interrompu) std::fprintf(f, _("Interrompu : seuls les départs déjà vus sont comptés.\n"));
    std::fprintf(f, _("%s en %.1f s\n\n"), Compter(b.total, N_("départ"), N_("départs")).c_str(),
                 secondes);
    afficher_fins(f, b);
    afficher_partie(f, b);
    afficher_periodes(f, b);
    afficher_vaisseaux(f, b);
    afficher_records(f, b, limite);
    // The result is not looked at here; a failed write leaves the stream's error flag set, which
    // LancerRecensement reads with ferror to choose the exit status.
    std::fflush(f);
}
