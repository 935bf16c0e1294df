// recherche: threads over batches of the box's starts.
#include "recherche.h"


#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

#include "langue/traduction.h"
#include "boite.h"
#include "fichier.h"
#include "programme/interruption.h"
#include "programme/nombres.h"
#include "programme/progression.h"
#include "regle/fichier_entier.h"

namespace {

// Plays the starts of the box on several threads, keeps one find for each shape, then writes the
// files and the summary. The threads share a cursor that hands out batches and a counter of starts
// played; each fills its own map, so finds need no lock. Once the threads are joined, Chercher
// merges the maps, and LancerRecherche passes the result to ecrire and then resumer. An
// interruption ends the playing early, but what was found is still written.
constexpr int kLot = 512;  // starts a thread takes at once

// The next batch of starts, under a lock: cheap beside playing them.
class Curseur {
  public:
    Curseur(int cellules, int n) : v_(PremiereCombinaison(cellules)), n_(n) {}
    int prendre(uint64_t* lot) {
        std::lock_guard<std::mutex> l(m_);
        int k = 0;
        // fini_ is set as the last word is handed out, so that word is still played. Two cells in
        // a 2x2 box make 6 words: the first call returns 6 and the next 0, which ends the thread.
        while (!fini_ && k < kLot) {
            lot[k++] = v_;
            fini_ = !CombinaisonSuivante(v_, n_);
        }
        return k;
    }

  private:
    std::mutex m_;
    uint64_t v_;
    int n_;
    bool fini_ = false;
};

// What d asks of a start with that fate, the first sort it is; nothing else.
bool garder(const Demande& d, const Destin& f, Sorte* sorte) {
    // Generation 0 requires the start itself to be in the cycle; a start that only settles into an
    // oscillator is not one. The order of the tests matters, since a start that fits several
    // requests takes the first sort.
    if (d.periode && f.fin == Fin::periodique && f.generation == 0 && f.periode == d.periode)
        return *sorte = Sorte::oscillateur, true;
    if (d.vaisseaux && f.vaisseau.trouve && f.vaisseau.generation == 0)
        return *sorte = Sorte::vaisseau, true;
    if (d.allumeurs && f.fin == Fin::non_resolu) return *sorte = Sorte::allumeur, true;
    if (d.longevifs >= 0 && f.fin != Fin::non_resolu && f.generation >= d.longevifs)
        return *sorte = Sorte::longevif, true;
    return false;
}

// The shape of a find: an oscillator's and a spaceship's phases are one find.
Forme forme(const Etat& e, const Trouve& t) {
    // garder kept this start because its cycle begins at generation 0, so the phases counted from
    // e cover the whole cycle.
    if (t.sorte == Sorte::oscillateur) return FormeDesPhases(e, t.destin.periode);
    if (t.sorte == Sorte::vaisseau) return FormeDesPhases(e, t.destin.vaisseau.periode);
    return FormeDe(e);
}

// The start with the smaller word wins, so the find kept depends neither on which thread met it
// first nor on the order of the merge. In a 3x3 box, three cells in the top row (word 7) and in
// the middle row (word 56) share a shape, and 7 stays.
void retenir(std::map<Forme, Trouve>& m, const Forme& f, const Trouve& t) {
    auto [it, neuf] = m.emplace(f, t);
    if (!neuf && t.bits < it->second.bits) it->second = t;
}

void jouer_lots(const Demande& d, const Boite& b, Curseur& c, std::atomic<uint64_t>& faits,
                std::map<Forme, Trouve>& trouves) {
    uint64_t lot[kLot];
    while (!Interrompu()) {
        int n = c.prendre(lot);
        if (n == 0) break;
        // Looked at before each start, so an interruption does not wait for the rest of the batch,
        // and faits counts just the starts played.
        for (int i = 0; i < n && !Interrompu(); ++i) {
            Etat e = EtatDeBoite(lot[i], b);
            // The sort given here is only a filler: garder sets the real one before t is kept.
            Trouve t{Sorte::oscillateur, lot[i], CalculerDestinBits(e.data(), d.limite)};
            if (garder(d, t.destin, &t.sorte)) retenir(trouves, forme(e, t), t);
            faits.fetch_add(1, std::memory_order_relaxed);
        }
    }
}

// n threads, or fewer when they cannot be made (said once), or the calling
// thread alone; the calling thread shows the progress meanwhile.
void en_fils(int n, const std::function<void(int)>& travail, const std::function<void()>& montrer,
             std::FILE* erreurs) {
    std::vector<std::thread> fils;
    std::atomic<int> restants{0};
    for (int k = 0; k < n; ++k) {
        try {
            // Counted before the thread is made, since it could finish and subtract itself first;
            // the catch takes the count back when creation fails.
            restants.fetch_add(1);
            // k is captured by value because the loop goes on changing it. The rest is captured by
            // reference, which holds because the threads are joined before this function returns.
            fils.emplace_back([&, k] {
                travail(k);
                restants.fetch_sub(1);
            });
        } catch (const std::system_error& e) {
            restants.fetch_sub(1);
            std::fprintf(erreurs, _("%s : fils de calcul créés : %zu sur %d (%s)\n"), kJeuvieRecherche.nom,
                         fils.size(), n, e.code().message().c_str());
            break;
        }
    }
    // No thread could be made: the work is done here, without a progress bar, and the wait below
    // ends at once because restants is 0.
    if (fils.empty()) travail(0);
    // Woken often, so that a small search ends at once; the bar every 200 ms.
    for (int tour = 1; restants.load() > 0; ++tour) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (tour % 40 == 0) montrer();
    }
    // The counter at zero does not replace the join: destroying a thread still joinable ends the
    // program.
    for (std::thread& t : fils) t.join();
}

const char* nom_de_sorte(Sorte s) {
    switch (s) {
    case Sorte::oscillateur: return "periode";
    case Sorte::vaisseau: return "vaisseau";
    case Sorte::allumeur: return "allumeur";
    default: return "longevif";
    }
}

// The search's own command, for the files' #C line: what finds them again.
std::string commande(const Demande& d) {
    // -j and --sortie are left out, as they change the speed and the place but not what is looked
    // for.
    std::string c = std::string(kJeuvieRecherche.nom) + " --cellules " + std::to_string(d.cellules) +
                    " --boite " + std::to_string(d.largeur) + "x" + std::to_string(d.hauteur);
    if (d.periode) c += " --periode " + std::to_string(d.periode);
    if (d.vaisseaux) c += " --vaisseaux";
    if (d.allumeurs) c += " --allumeurs";
    if (d.longevifs >= 0) c += " --longevifs " + std::to_string(d.longevifs);
    if (d.limite != kLimiteDestin) c += " --limite " + std::to_string(d.limite);
    return c;
}

struct Ecrit {
    std::string nom;
    // Points into the map of the Resultat, which must outlive the list and keep its entries.
    const Trouve* trouve;
};

// Each find in its file, in the order of the starts; false (said) on the first failure.
bool ecrire(const Demande& d, const Resultat& r, std::vector<Ecrit>& ecrits, std::FILE* erreurs) {
    std::vector<const Trouve*> ordre;
    for (auto& [f, t] : r.trouves) ordre.push_back(&t);
    // Each start is handed out once, so no two finds share a word and the order is total. A search
    // run to its end therefore numbers its files alike whatever the number of threads.
    std::sort(ordre.begin(), ordre.end(), [](auto* a, auto* b) { return a->bits < b->bits; });
    std::map<std::string, int> numeros;
    Boite b{d.largeur, d.hauteur};
    for (const Trouve* t : ordre) {
        std::string sorte = nom_de_sorte(t->sorte);
        if (t->sorte == Sorte::oscillateur) sorte += std::to_string(t->destin.periode);
        // Each sort has its own count, which a new map entry starts at 0: periode2-1, periode2-2,
        // vaisseau-1.
        std::string nom = sorte + "-" + std::to_string(++numeros[sorte]);
        Description des;
        des.nom = nom;
        des.lignes.push_back("Trouve par " + commande(d) + ".");
        std::string texte = FichierCatalogue(des, EtatDeBoite(t->bits, b));
        std::string chemin = d.sortie + "/" + nom + ".rle";
        // The files already written stay, and ecrits lists them for the summary.
        if (!EcrireFichierEntier(chemin.c_str(), texte.data(), texte.size())) {
            std::fprintf(erreurs, _("%s : impossible d'écrire %s (%s)\n"), kJeuvieRecherche.nom,
                         chemin.c_str(), std::strerror(errno));
            return false;
        }
        ecrits.push_back({nom + ".rle", t});
    }
    return true;
}

std::string destin(const Trouve& t) {
    const Destin& f = t.destin;
    char s[128];
    // Tested before the fate, because a spaceship's start also has one, and the line must tell why
    // it was kept.
    if (t.sorte == Sorte::vaisseau)
        std::snprintf(s, sizeof s, _("vaisseau de période %d, déplacement %d %d"),
                      int(f.vaisseau.periode), int(f.vaisseau.dx), int(f.vaisseau.dy));
    else if (f.fin == Fin::meurt)
        std::snprintf(s, sizeof s, _("meurt à la génération %d"), int(f.generation));
    else if (f.fin == Fin::periodique)
        std::snprintf(s, sizeof s, _("période %d dès la génération %d"), int(f.periode),
                      int(f.generation));
    else
        std::snprintf(s, sizeof s, _("non résolu à la génération %d"), int(f.generation));
    return s;
}

void resumer(std::FILE* s, const Demande& d, const Resultat& r, const std::vector<Ecrit>& ecrits) {
    std::fprintf(s, _("Recherche de %s dans une boîte de %d × %d au centre, jusqu'à %d générations\n"),
                 Compter(uint64_t(d.cellules), N_("cellule"), N_("cellules")).c_str(), d.largeur, d.hauteur, d.limite);
    // The ternary guards the percentage against a division by a total of zero.
    if (r.interrompu)
        std::fprintf(s, _("Interrompu après %s sur %s (%.1f %%) : seuls ceux-là ont été cherchés.\n"),
                     Compter(r.faits, N_("départ"), N_("départs")).c_str(), NombreEcrit(r.total).c_str(),
                     r.total ? 100.0 * double(r.faits) / double(r.total) : 100.0);
    std::fprintf(s, _("%s en %.1f s\n"), Compter(r.faits, N_("départ"), N_("départs")).c_str(), r.secondes);
    std::fprintf(s, _("%s, chacun une fois aux rotations et symétries près, dans %s\n"),
                 Compter(ecrits.size(), N_("motif trouvé"), N_("motifs trouvés")).c_str(), d.sortie.c_str());
    for (const Ecrit& e : ecrits)
        std::fprintf(s, "  %-16s %s\n", e.nom.c_str(), destin(*e.trouve).c_str());
}

}  // namespace

Resultat Chercher(const Demande& d, std::FILE* erreurs) {
    Resultat r;
    auto debut = std::chrono::steady_clock::now();
    Boite b{d.largeur, d.hauteur};
    r.total = Combinaisons(d.largeur * d.hauteur, d.cellules);
    Curseur curseur(d.cellules, d.largeur * d.hauteur);
    std::atomic<uint64_t> faits{0};
    // One map for each thread asked for; the first also serves the calling thread when none could
    // be made.
    std::vector<std::map<Forme, Trouve>> par_fil(size_t(d.fils));
    Progression barre(stderr, r.total);
    en_fils(
        d.fils, [&](int k) { jouer_lots(d, b, curseur, faits, par_fil[size_t(k)]); },
        [&] { barre.montrer(faits.load()); }, erreurs);
    barre.effacer();
    // The threads are joined by now, so the maps are read without a lock.
    for (auto& m : par_fil)
        for (auto& [f, t] : m) retenir(r.trouves, f, t);
    r.faits = faits.load();
    r.interrompu = Interrompu();
    r.secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    return r;
}

int LancerRecherche(const Demande& d, std::FILE* sortie, std::FILE* erreurs) {
    // Held until the finds are written: a Ctrl+C meanwhile leaves no file half made.
    Interruption interruption;
    Resultat r = Chercher(d, erreurs);
    std::vector<Ecrit> ecrits;
    // A failed write replaces the interruption's status with 1; the summary is printed in either
    // case.
    int statut = r.interrompu ? kStatutInterrompu : 0;
    if (!ecrire(d, r, ecrits, erreurs)) statut = 1;
    resumer(sortie, d, r, ecrits);
    // The output is buffered, so a full disk or a closed pipe may show only at the flush; ferror
    // also catches an earlier failed write.
    if (std::fflush(sortie) != 0 || std::ferror(sortie)) {
        std::fprintf(erreurs, _("%s : écriture impossible sur la sortie standard\n"), kJeuvieRecherche.nom);
        return 1;
    }
    return statut;
}
