// recensement: threads over the seeds or over one shared enumeration.
#include "recensement.h"


#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <vector>

#include "langue/traduction.h"
#include "csv.h"
#include "fils.h"
#include "memoire.h"
#include "programme/interruption.h"
#include "programme/progression.h"
#include "symetries.h"

namespace {

constexpr uint64_t kTampon = 1 << 20;  // bytes of CSV lines a thread gathers before writing them
constexpr int kLot = 256;              // seeds a thread takes at once

// Each thread takes kLot seeds at a time and seeds and plays each one; the
// starts and their fates are kept by seed, so that the summary and the CSV
// follow the seeds' order whatever the threads did.
void par_graines(const Demande& d, FichierCsv* csv, Recensement& r, std::FILE* erreurs) {
    std::vector<Depart> departs(kGraines);
    std::vector<Destin> destins(departs.size());
    std::vector<char> fait(departs.size(), 0);
    std::atomic<size_t> prochain{0};
    std::atomic<uint64_t> faits{0};
    Progression barre(stderr, departs.size());
    auto travail = [&](int) {
        for (;;) {
            size_t debut = prochain.fetch_add(kLot);
            if (debut >= departs.size() || Interrompu()) break;
            size_t bout = std::min(departs.size(), debut + kLot);
            size_t i = debut;
            for (; i < bout && !Interrompu(); ++i) {
                departs[i] = DepartDeLaGraine(int32_t(i));
                GrilleBits l;
                BitsDe(departs[i], l);
                destins[i] = CalculerDestinBits(l, d.limite);
                fait[i] = 1;
            }
            faits.fetch_add(i - debut, std::memory_order_relaxed);  // once a batch: threads share it
        }
    };
    TravaillerEnFils(d.fils, travail, [&] { barre.montrer(faits.load()); }, erreurs);
    barre.effacer();
    std::string lignes;
    for (size_t i = 0; i < departs.size(); ++i) {
        if (!fait[i]) continue;
        r.bilan.ajouter(departs[i], destins[i]);
        if (csv) AjouterLigneCsv(lignes, departs[i], destins[i]);
    }
    if (csv) csv->ecrire(lignes);
}

// Each start is played once for its orbit under the board's symmetries
// (symetries.h), when it is the smallest of its images, and every image is
// counted and written then, each with its own fate: a quarter of the runs.
// A start whose generation 1 the thread met before is told from that run
// (memoire.h). The CSV holds the same lines, an orbit's together.
void toutes(const Demande& d, FichierCsv* csv, Recensement& r, std::FILE* erreurs) {
    uint64_t total = 0;
    for (int t = kTailleMin; t <= kTailleMax; ++t) total += DepartsAttendus(t);
    Partage partage;
    std::atomic<uint64_t> faits{0};
    std::mutex ecriture;
    std::vector<Bilan> bilans(d.fils);
    Progression barre(stderr, total);
    auto travail = [&](int k) {
        Bilan& b = bilans[k];
        std::string lignes;
        uint64_t compte = 0;
        auto vider = [&] {
            std::lock_guard<std::mutex> l(ecriture);
            csv->ecrire(lignes);
            lignes.clear();
        };
        Memoire memoire(d.limite);
        Depart images[kSymetries];
        uint8_t symetries[kSymetries];
        Enumerer(kTailleMin, kTailleMax, partage, k == 0, [&](const Depart& dep) {
            if (Interrompu()) return false;
            if (++compte % 4096 == 0) faits.fetch_add(4096, std::memory_order_relaxed);
            int n = Orbite(dep, images, symetries);
            if (n == 0) return true;  // counted with the smallest of its images
            GrilleBits l;
            BitsDe(dep, l);
            Destin destin = memoire.destin(l);
            for (int i = 0; i < n; ++i) {
                Destin image = ImageDuDestin(destin, symetries[i]);
                b.ajouter(images[i], image);
                if (csv) AjouterLigneCsv(lignes, images[i], image);
            }
            if (csv && lignes.size() >= kTampon) vider();
            return true;
        });
        if (csv) vider();
    };
    TravaillerEnFils(d.fils, travail, [&] { barre.montrer(faits.load()); }, erreurs);
    barre.effacer();
    for (const Bilan& b : bilans) r.bilan.fusionner(b);
}

}  // namespace

Recensement Recenser(const Demande& d, FichierCsv* csv, std::FILE* erreurs) {
    Recensement r;
    Interruption interruption;
    auto debut = std::chrono::steady_clock::now();
    if (d.toutes)
        toutes(d, csv, r, erreurs);
    else
        par_graines(d, csv, r, erreurs);
    r.secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    r.interrompu = Interrompu();
    return r;
}

int LancerRecensement(const Demande& d, std::FILE* sortie, std::FILE* erreurs) {
    FichierCsv csv;
    if (!d.csv.empty() && !csv.ouvrir(d.csv)) {
        std::fprintf(erreurs, _("%s : impossible d'écrire %s (%s)\n"), kJeuvieRecensement.nom,
                     d.csv.c_str(), std::strerror(errno));
        return 1;
    }
    Recensement r = Recenser(d, d.csv.empty() ? nullptr : &csv, erreurs);
    int statut = r.interrompu ? kStatutInterrompu : 0;
    if (!d.csv.empty() && !csv.terminer()) {
        std::fprintf(erreurs, _("%s : écriture impossible de %s\n"), kJeuvieRecensement.nom, d.csv.c_str());
        statut = 1;
    }
    AfficherBilan(sortie, r.bilan, d.toutes, d.limite, r.interrompu, r.secondes);
    if (std::fflush(sortie) != 0 || std::ferror(sortie)) {
        std::fprintf(erreurs, _("%s : écriture impossible sur la sortie standard\n"), kJeuvieRecensement.nom);
        return 1;
    }
    return statut;
}
