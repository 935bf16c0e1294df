// destin: the run of a start on rows of bits, and what is read off it.
//
// Every generation is kept (29 words) with two hashes: one of the rows as
// they are, for the periods, and one of the live set moved to the top left
// corner of its bounding box, for the spaceships. A hash only points at a
// candidate; the rows themselves decide. The first generation equal to an
// earlier one gives both the smallest start S and, with it, the period P.
#include "regle/destin.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace {

struct Generation {
    uint64_t l[kLignes];
};

// The live set moved to the top left of its bounding box, by its hash.
struct Forme {
    uint64_t hash;
    int16_t haut, gauche, hauteur;
};

struct Entree {
    uint32_t tampon;  // the run that wrote it; any other run's entry is empty
    int32_t generation;
    uint64_t hash;
};

// One thread's working area, kept from run to run so that nothing is
// allocated once it has grown to the limit asked for.
struct Travail {
    std::vector<Generation> generations;
    std::vector<Forme> formes;
    std::vector<uint64_t> hash_formes;  // the forms' hashes alone, looked through together
    std::vector<Entree> table;  // the generations by hash, open addressing
    uint32_t tampon = 0;
};

Travail& travail() {
    thread_local Travail t;
    return t;
}

// Odd constants, one a row, so that the products of the rows are independent.
constexpr uint64_t facteur(int r) {
    uint64_t x = 0x9E3779B97F4A7C15ull * uint64_t(r + 1) + 0xD1B54A32D192ED03ull;
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 29;
    return x | 1;
}

struct Facteurs {
    uint64_t k[kLignes];
    constexpr Facteurs() : k() {
        for (int r = 0; r < kLignes; ++r) k[r] = facteur(r);
    }
};
constexpr Facteurs kFacteurs;

uint64_t melanger(uint64_t h) {
    h ^= h >> 32;
    h *= 0xD6E8FEB86659FD93ull;
    return h ^ (h >> 32);
}

// What one pass over the rows gives.
struct Mesure {
    int16_t population;
    uint64_t hash;
    Forme forme;  // its haut and its hauteur are the band of live rows
};

// The machine's own instruction counts the bits where it has one: the
// program still runs, a little slower, where it has not.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("popcnt", "default")))
#endif
int population(const uint64_t* l, int haut, int bas) {
    int n = 0;
    for (int r = haut; r <= bas; ++r) n += __builtin_popcountll(l[r]);
    return n;
}

// Every live cell of g lies in rows de..a: the others are not looked at.
Mesure mesurer(const Generation& g, int de = 0, int a = kLignes - 1) {
    int haut = de, bas = a;
    while (haut <= a && g.l[haut] == 0) ++haut;
    Mesure m{0, 0, {0, 0, 0, 0}};
    if (haut > a) return m;
    while (g.l[bas] == 0) --bas;
    uint64_t hash = 0, forme = 0, tout = 0;
    for (int r = haut; r <= bas; ++r) {
        hash += g.l[r] * kFacteurs.k[r];
        tout |= g.l[r];
    }
    int gauche = std::countr_zero(tout);
    for (int r = haut; r <= bas; ++r) forme += (g.l[r] >> gauche) * kFacteurs.k[r - haut];
    m.population = static_cast<int16_t>(population(g.l, haut, bas));
    m.hash = melanger(hash);
    m.forme = {melanger(forme), static_cast<int16_t>(haut), static_cast<int16_t>(gauche),
               static_cast<int16_t>(bas - haut + 1)};
    return m;
}

// A generation of a Suite: the bits its start's own pass would look at.
void noter(Suite& s, const Mesure& m) {
    if (m.population < 32) s.populations |= uint32_t{1} << m.population;
    s.formes |= uint64_t{1} << (m.forme.hash >> 58);
}

bool memes_lignes(const Generation& a, const Generation& b) {
    return std::memcmp(a.l, b.l, sizeof a.l) == 0;
}

// b is a moved by (dx, dy) != (0, 0), both forms being known.
bool deplacee(const Generation& a, const Forme& fa, const Generation& b, const Forme& fb) {
    if (fa.hash != fb.hash || fa.hauteur != fb.hauteur) return false;
    if (fa.haut == fb.haut && fa.gauche == fb.gauche) return false;
    for (int i = 0; i < fa.hauteur; ++i)
        if (a.l[fa.haut + i] >> fa.gauche != b.l[fb.haut + i] >> fb.gauche) return false;
    return true;
}

// The smallest power of two holding twice the generations of a run.
size_t taille_table(int32_t limite) {
    return std::bit_ceil(size_t(limite + 1) * 2);
}

class Course {
  public:
    Course(Travail& t, int32_t limite) : t_(t), limite_(limite) {
        if (t_.generations.size() < size_t(limite) + 1) {
            t_.generations.resize(size_t(limite) + 1);
            t_.formes.resize(size_t(limite) + 1);
            t_.hash_formes.resize(size_t(limite) + 1);
        }
        if (t_.table.size() < taille_table(limite)) {
            t_.table.assign(taille_table(limite), Entree{0, 0, 0});
            t_.tampon = 0;
        }
        if (++t_.tampon == 0) {  // every stamp used: the table is emptied once
            std::fill(t_.table.begin(), t_.table.end(), Entree{0, 0, 0});
            t_.tampon = 1;
        }
        masque_ = t_.table.size() - 1;
    }

    Destin courir(const GrilleBits depart);
    void noter_populations(int16_t* p) { populations_ = p; }  // room for limite + 1, or nullptr
    void noter_suite(Suite* s) { suite_ = s; }  // its populations and forms, or nullptr

  private:
    // The earlier generation equal to generation g, after which g is filed; -1 when none.
    int32_t deja_vue(int32_t g, uint64_t hash);
    void chercher_vaisseau(int32_t t);
    void chercher_vaisseau_dans_le_cycle(int32_t t, int32_t debut, int32_t periode);
    void noter_vaisseau(int32_t g, int32_t p);

    Travail& t_;
    int32_t limite_;
    size_t masque_;
    int16_t* populations_ = nullptr;
    Suite* suite_ = nullptr;
    Destin d_;
};

int32_t Course::deja_vue(int32_t g, uint64_t hash) {
    for (size_t i = hash & masque_;; i = (i + 1) & masque_) {
        Entree& e = t_.table[i];
        if (e.tampon != t_.tampon) {
            e = {t_.tampon, g, hash};
            return -1;
        }
        if (e.hash == hash && memes_lignes(t_.generations[e.generation], t_.generations[g]))
            return e.generation;
    }
}

void Course::noter_vaisseau(int32_t g, int32_t p) {
    Vaisseau& v = d_.vaisseau;
    if (v.trouve && (v.generation < g || (v.generation == g && v.periode <= p))) return;
    const Forme& a = t_.formes[g];
    const Forme& b = t_.formes[g + p];
    v = {true, static_cast<int16_t>(p), static_cast<int16_t>(b.gauche - a.gauche),
         static_cast<int16_t>(b.haut - a.haut), g};
}

// Generation t against the kPeriodeVaisseauMax before it; once a spaceship
// is known at g, no later t can give an earlier one past g + the longest period.
void Course::chercher_vaisseau(int32_t t) {
    const Vaisseau& v = d_.vaisseau;
    if (v.trouve && t > v.generation + kPeriodeVaisseauMax) return;
    const uint64_t* h = t_.hash_formes.data();
    for (int32_t p = 1; p <= kPeriodeVaisseauMax && p <= t; ++p)
        if (h[t - p] == h[t] &&
            deplacee(t_.generations[t - p], t_.formes[t - p], t_.generations[t], t_.formes[t]))
            noter_vaisseau(t - p, p);
}

// Past the cycle's first return, generation u is generation S + (u - S) mod P:
// a spaceship whose second sighting lies beyond it is still looked for.
void Course::chercher_vaisseau_dans_le_cycle(int32_t t, int32_t debut, int32_t periode) {
    auto dans = [&](int32_t u) { return u < t ? u : debut + (u - debut) % periode; };
    for (int32_t u = t + 1; u <= limite_ && u <= t + kPeriodeVaisseauMax; ++u) {
        const Vaisseau& v = d_.vaisseau;
        if (v.trouve && u > v.generation + kPeriodeVaisseauMax) return;
        int32_t b = dans(u);
        const uint64_t* h = t_.hash_formes.data();
        for (int32_t p = 1; p <= kPeriodeVaisseauMax && p <= u; ++p) {
            int32_t a = dans(u - p);
            if (h[a] != h[b] || !deplacee(t_.generations[a], t_.formes[a], t_.generations[b], t_.formes[b])) continue;
            const Forme& fa = t_.formes[a];
            const Forme& fb = t_.formes[b];
            if (v.trouve && (v.generation < u - p || (v.generation == u - p && v.periode <= p)))
                continue;
            d_.vaisseau = {true, static_cast<int16_t>(p), static_cast<int16_t>(fb.gauche - fa.gauche),
                           static_cast<int16_t>(fb.haut - fa.haut), u - p};
        }
    }
}

Destin Course::courir(const GrilleBits depart) {
    Generation* g = t_.generations.data();
    for (int r = 0; r < kLignes; ++r) g[0].l[r] = depart[r] & kMasqueLigne;
    int de = 0, a = kLignes - 1;  // the rows that may hold generation t's live cells
    for (int32_t t = 0;; ++t) {
        Mesure m = mesurer(g[t], de, a);
        if (populations_) populations_[t] = m.population;
        if (suite_ && t < kPeriodeVaisseauMax) noter(*suite_, m);
        if (m.population == 0) {
            d_.fin = Fin::meurt;
            d_.generation = t;
            return d_;
        }
        if (m.population > d_.population_max) {
            d_.population_max = m.population;
            d_.generation_max = t;
        }
        t_.formes[t] = m.forme;
        t_.hash_formes[t] = m.forme.hash;
        chercher_vaisseau(t);
        int32_t s = deja_vue(t, m.hash);
        if (s >= 0) {
            d_.fin = Fin::periodique;
            d_.generation = s;
            d_.periode = t - s;
            chercher_vaisseau_dans_le_cycle(t, s, t - s);
            return d_;
        }
        if (t == limite_) {
            d_.fin = Fin::non_resolu;
            d_.generation = t;
            return d_;
        }
        int bas = m.forme.haut + m.forme.hauteur - 1;
        GenerationBitsEntre(g[t].l, g[t + 1].l, m.forme.haut, bas);
        de = std::max(m.forme.haut - 1, 0);  // a cell is born next to a live one
        a = std::min(bas + 1, kLignes - 1);
    }
}

// What the game shows of it: it computes a generation, shows it, and stops
// after an empty one or the twentieth; the start itself is never tested.
void partie(Destin& d, const GrilleBits depart, int32_t limite) {
    int32_t vide = -1;  // the first empty generation after the start, when known
    if (d.fin == Fin::meurt) vide = std::max(d.generation, 1);
    if (d.fin == Fin::non_resolu && limite < kGenerationsMax) {
        GrilleBits l, suivante;
        std::memcpy(l, depart, sizeof l);
        for (int32_t t = 0; t < limite; ++t) {  // run again to the limit, then on to twenty
            GenerationBits(l, suivante);
            std::memcpy(l, suivante, sizeof l);
        }
        for (int32_t t = limite + 1; t <= kGenerationsMax && vide < 0; ++t) {
            GenerationBits(l, suivante);
            std::memcpy(l, suivante, sizeof l);
            bool morte = true;
            for (uint64_t x : l) morte = morte && x == 0;
            if (morte) vide = t;
        }
    }
    d.images = static_cast<int16_t>(vide < 0 ? kGenerationsMax : std::min(vide, int32_t{kGenerationsMax}));
    d.offre = d.images == kGenerationsMax;
}

// The fate, and with it the populations when a vector is given for them:
// the run writes each generation's straight into the room made for the limit.
Destin destin(const GrilleBits depart, int32_t limite, std::vector<int16_t>* populations) {
    limite = std::clamp(limite, int32_t{0}, kLimiteDestinMax);
    GrilleBits propre;
    for (int r = 0; r < kLignes; ++r) propre[r] = depart[r] & kMasqueLigne;
    Course c(travail(), limite);
    if (populations) {
        populations->resize(size_t(limite) + 1);
        c.noter_populations(populations->data());
    }
    Destin d = c.courir(propre);
    if (populations) populations->resize(size_t(DerniereGeneration(d)) + 1);
    partie(d, propre, limite);
    return d;
}

}  // namespace

Suite CalculerSuiteBits(const GrilleBits generation1, int32_t limite) {
    limite = std::clamp(limite, int32_t{0}, kLimiteDestinMax);
    Suite s;
    if (limite < 1) return s;  // the start's run is its own
    Course c(travail(), limite - 1);
    c.noter_suite(&s);
    s.destin = c.courir(generation1);  // its stray bits cleared by the run
    return s;
}

namespace {

Generation nettoyee(const GrilleBits l) {
    Generation g;
    for (int r = 0; r < kLignes; ++r) g.l[r] = l[r] & kMasqueLigne;
    return g;
}

// Generation 1 of the start is generation 0 of the Suite's run. When that run
// dies or ends in a cycle entered after its generation 0, the start's run is
// the same one a generation later (the start cannot come back: generation 1
// would then be in the cycle), save what generation 0 itself brings: its
// population, and a spaceship from it, which only a Suite generation of the
// same population and form can make. m is g0's measure, limite clamped.
bool par_la_suite(const Generation& g0, const Mesure& m, const Suite& suite, int32_t limite,
                  Destin& d) {
    const Destin& s = suite.destin;
    if (limite < 1 || s.fin == Fin::non_resolu || (s.fin == Fin::periodique && s.generation == 0)) return false;
    if (m.population == 0) return false;
    bool population = m.population >= 32 || (suite.populations >> m.population) & 1;
    if (population && (suite.formes >> (m.forme.hash >> 58)) & 1) return false;
    d = s;
    d.generation = s.generation + 1;
    d.population_max = std::max(m.population, s.population_max);
    d.generation_max = s.population_max > m.population ? s.generation_max + 1 : 0;
    if (d.vaisseau.trouve) ++d.vaisseau.generation;
    partie(d, g0.l, limite);
    return true;
}

}  // namespace

bool DestinParLaSuite(const GrilleBits depart, const Suite& suite, int32_t limite, Destin& d) {
    Generation g0 = nettoyee(depart);
    return par_la_suite(g0, mesurer(g0), suite, std::clamp(limite, int32_t{0}, kLimiteDestinMax), d);
}

// Generation 1's Suite is its run to limite - 1, told from generation 2's;
// its first generations are generation 1 and those of generation 2's Suite
// (one more than asked: more bits only rule out more). Generation 1 is
// measured once, for its fate and for its bits.
bool SuiteParLaSuite(const GrilleBits generation1, const Suite& suivante, int32_t limite, Suite& suite) {
    limite = std::clamp(limite, int32_t{0}, kLimiteDestinMax);
    Generation g = nettoyee(generation1);
    Mesure m = mesurer(g);
    if (limite < 1 || !par_la_suite(g, m, suivante, limite - 1, suite.destin)) return false;
    suite.populations = suivante.populations;
    suite.formes = suivante.formes;
    noter(suite, m);
    return true;
}

Destin CalculerDestinBits(const GrilleBits depart, int32_t limite) {
    return destin(depart, limite, nullptr);
}

Destin CalculerDestin(const int16_t* depart, int32_t limite) {
    GrilleBits l;
    PaquerBits(depart, l);
    return destin(l, limite, nullptr);
}

Destin CalculerDestinBits(const GrilleBits depart, std::vector<int16_t>& populations,
                          int32_t limite) {
    return destin(depart, limite, &populations);
}

Destin CalculerDestin(const int16_t* depart, std::vector<int16_t>& populations, int32_t limite) {
    GrilleBits l;
    PaquerBits(depart, l);
    return destin(l, limite, &populations);
}

const char* NomFin(Fin fin) {
    switch (fin) {
        case Fin::meurt:
            return "meurt";
        case Fin::periodique:
            return "periodique";
        case Fin::non_resolu:
            return "non_resolu";
    }
    return "";
}
