// departs: the seeds' starts through GenererVie, and the enumeration of the
// connected sets around the centre.
#include "departs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "regle/grille.h"
#include "jeuvie/jeu.h"

void BitsDe(const Depart& d, GrilleBits l) {
    for (int r = 0; r < kLignes; ++r) l[r] = 0;
    for (int i = 0; i < d.taille; ++i)
        l[d.cellules[i] / kColonnes] |= uint64_t{1} << (d.cellules[i] % kColonnes);
}

namespace {

Depart depart_de(const int16_t* table, int32_t graine) {
    Depart d;
    d.graine = graine;
    for (int16_t i = 0; i < kCellules && d.taille < kTailleMax; ++i)
        if (table[i]) d.cellules[d.taille++] = i;
    return d;
}

}  // namespace

namespace {

// The seeds debut..fin - 1 into out, in this process.
void semer(int32_t debut, int32_t fin, Depart* out) {
    const char* avant = std::getenv("JEUVIE_CLOCK");
    std::optional<std::string> garde;
    if (avant) garde = avant;
    int16_t table[kCellules];
    for (int32_t graine = debut; graine < fin; ++graine) {
        setenv("JEUVIE_CLOCK", std::to_string(graine).c_str(), 1);
        InitGrille(table);
        GenererVie(table);
        out[graine - debut] = depart_de(table, graine);
    }
    if (garde)
        setenv("JEUVIE_CLOCK", garde->c_str(), 1);
    else
        unsetenv("JEUVIE_CLOCK");
}

bool tout_ecrire(int fd, const char* p, size_t n) {
    while (n > 0) {
        ssize_t k = write(fd, p, n);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        p += k;
        n -= size_t(k);
    }
    return true;
}

bool tout_lire(int fd, char* p, size_t n) {
    while (n > 0) {
        ssize_t k = read(fd, p, n);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        p += k;
        n -= size_t(k);
    }
    return true;
}

// One child process seeds a share of the seeds and sends them back through
// a pipe; false when it could not start or did not send them all.
struct Semeur {
    pid_t pid = -1;
    int fd = -1;
    int32_t debut, fin;
};

bool lancer(Semeur& s) {
    int tube[2];
    if (pipe(tube) != 0) return false;
    std::fflush(nullptr);
    s.pid = fork();
    if (s.pid < 0) {
        close(tube[0]);
        close(tube[1]);
        return false;
    }
    if (s.pid == 0) {
        close(tube[0]);
        std::vector<Depart> part(size_t(s.fin - s.debut));
        semer(s.debut, s.fin, part.data());
        bool ok = tout_ecrire(tube[1], reinterpret_cast<const char*>(part.data()),
                              part.size() * sizeof(Depart));
        _exit(ok ? 0 : 1);
    }
    close(tube[1]);
    s.fd = tube[0];
    return true;
}

bool recevoir(Semeur& s, Depart* out) {
    bool ok = s.fd >= 0 &&
              tout_lire(s.fd, reinterpret_cast<char*>(out), size_t(s.fin - s.debut) * sizeof(Depart));
    if (s.fd >= 0) close(s.fd);
    int statut = 0;
    if (s.pid > 0) ok = waitpid(s.pid, &statut, 0) == s.pid && WIFEXITED(statut) &&
                        WEXITSTATUS(statut) == 0 && ok;
    return ok;
}

}  // namespace

std::vector<Depart> DepartsDesGraines(int processus) {
    std::vector<Depart> departs(kGraines);
    processus = std::clamp(processus, 1, 64);
    if (processus == 1) {
        semer(0, kGraines, departs.data());
        return departs;
    }
    std::vector<Semeur> semeurs(processus);
    for (int k = 0; k < processus; ++k) {
        semeurs[k].debut = int32_t(int64_t(kGraines) * k / processus);
        semeurs[k].fin = int32_t(int64_t(kGraines) * (k + 1) / processus);
        if (!lancer(semeurs[k])) semeurs[k].pid = -1;
    }
    // A share that did not come back is seeded here instead.
    for (Semeur& s : semeurs)
        if (!recevoir(s, departs.data() + s.debut)) semer(s.debut, s.fin, departs.data() + s.debut);
    return departs;
}

namespace {

// The eight neighbours; a set of ten cells around the centre stays nine
// cells from it, far from the edges, so no neighbour needs a test.
constexpr int16_t kVoisins[8] = {-kColonnes - 1, -kColonnes, -kColonnes + 1, -1,
                                 1,              kColonnes - 1, kColonnes,   kColonnes + 1};
constexpr int kPlaceNonEssayees = 8 * kTailleMax;

class Redelmeier {
  public:
    Redelmeier(int taille_min, int taille_max, Partage& partage, bool premier, const Visite& visite)
        : min_(taille_min), max_(taille_max), partage_(partage), premier_(premier), visite_(visite) {}

    void parcourir() {
        std::fill(std::begin(marque_), std::end(marque_), false);
        mien_ = partage_.prochain.fetch_add(1);
        marque_[kCentre] = true;
        ensemble_.taille = 1;
        ensemble_.cellules[0] = kCentre;
        if (min_ <= 1 && premier_) visiter();
        int16_t non_essayees[kPlaceNonEssayees];
        int n = 0;
        for (int16_t v : kVoisins) {
            marque_[kCentre + v] = true;
            non_essayees[n++] = static_cast<int16_t>(kCentre + v);
        }
        if (max_ > 1) etendre(non_essayees, n);
    }

  private:
    bool visiter() {
        if (ensemble_.taille < min_) return true;
        Depart d = ensemble_;
        std::sort(d.cellules, d.cellules + d.taille);
        if (!visite_(d)) arret_ = true;
        return !arret_;
    }

    // Whether this thread looks at the set just made and what grows from it.
    bool a_moi() {
        int taille = ensemble_.taille;
        if (taille < kTailleCoupe) return premier_;
        if (taille > kTailleCoupe) return true;
        bool mien = numero_++ == mien_;
        return mien;
    }

    void etendre(const int16_t* non_essayees, int n) {
        for (int i = n - 1; i >= 0 && !arret_; --i) {
            int16_t c = non_essayees[i];
            ensemble_.cellules[ensemble_.taille++] = c;
            bool mien = a_moi();
            bool descendre = ensemble_.taille < kTailleCoupe || mien;
            if (mien) visiter();
            if (descendre && ensemble_.taille < max_ && !arret_) {
                int16_t suivantes[kPlaceNonEssayees];
                std::copy(non_essayees, non_essayees + i, suivantes);
                int m = i;
                for (int16_t v : kVoisins) {
                    int16_t b = static_cast<int16_t>(c + v);
                    if (!marque_[b]) {
                        marque_[b] = true;
                        suivantes[m++] = b;
                    }
                }
                etendre(suivantes, m);
                for (int k = i; k < m; ++k) marque_[suivantes[k]] = false;
            }
            if (mien && ensemble_.taille == kTailleCoupe) mien_ = partage_.prochain.fetch_add(1);
            --ensemble_.taille;
        }
    }

    int min_, max_;
    Partage& partage_;
    bool premier_;
    const Visite& visite_;
    bool marque_[kCellules];
    Depart ensemble_;
    int64_t numero_ = 0;  // the sets of kTailleCoupe cells met so far
    int64_t mien_ = 0;    // the next one this thread takes
    bool arret_ = false;
};

}  // namespace

void Enumerer(int taille_min, int taille_max, Partage& partage, bool premier, const Visite& visite) {
    Redelmeier(taille_min, std::min(taille_max, int(kTailleMax)), partage, premier, visite).parcourir();
}

uint64_t DepartsAttendus(int taille) {
    // The fixed shapes of 1 to 10 cells, 8-connected.
    static const uint64_t kFormes[] = {0, 1, 4, 20, 110, 638, 3832, 23592, 147941, 940982, 6053180};
    if (taille < 1 || taille > kTailleMax) return 0;
    return kFormes[taille] * uint64_t(taille);
}
