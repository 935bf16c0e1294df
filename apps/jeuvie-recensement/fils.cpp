// fils: the threads made one by one until one cannot be, counted down as
// they end, and all joined whatever happens.
#include "fils.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <vector>

#include "langue/traduction.h"
#include "demande.h"

namespace {

// Runs a given work function on up to n threads while the calling thread shows the progress. Each
// thread is counted before it is made, and uncounted when its work ends or when it cannot be made,
// so the caller's wait stops at zero. The first exception out of the work is kept under a mutex
// and thrown again only after the joins. With no thread at all, the caller runs the work itself as
// k = 0.
std::thread par_defaut(std::function<void()> corps) {
    return std::thread(std::move(corps));
}

FaiseurDeFil g_faiseur = par_defaut;

// The threads still working, waited for while the progress is shown.
class Restants {
  public:
    void un_de_plus() {
        std::lock_guard<std::mutex> l(m_);
        ++n_;
    }
    void un_de_moins() {
        std::lock_guard<std::mutex> l(m_);
        if (--n_ == 0) cv_.notify_all();
    }
    void attendre(const std::function<void()>& montrer) {
        std::unique_lock<std::mutex> l(m_);
        while (n_ > 0) {
            // Wakes at the last thread's end or after 200 ms, and the loop looks at n_ again
            // either way. montrer runs with m_ held, so a thread that ends meanwhile waits for it.
            cv_.wait_for(l, std::chrono::milliseconds(200));
            montrer();
        }
    }

  private:
    std::mutex m_;
    std::condition_variable cv_;
    int n_ = 0;
};

// Every thread made is joined on the way out, an exception's way included.
struct Joints {
    std::vector<std::thread> fils;
    ~Joints() {
        for (std::thread& t : fils)
            if (t.joinable()) t.join();
    }
};

void dire(std::FILE* erreurs, size_t faits, int n, const std::system_error& e) {
    const char* suite = faits ? _("avec eux") : _("sur le fil principal");
    std::fprintf(erreurs,
                 _("%s : fils de calcul créés : %zu sur %d (%s) ; le recensement continue %s\n"),
                 kJeuvieRecensement.nom, faits, n, e.code().message().c_str(), suite);
    std::fflush(erreurs);
}

}  // namespace

int TravaillerEnFils(int n, const std::function<void(int)>& travail,
                     const std::function<void()>& montrer, std::FILE* erreurs) {
    Restants restants;
    std::mutex m;
    std::exception_ptr echec;
    auto corps = [&](int k) {
        try {
            travail(k);
        } catch (...) {
            std::lock_guard<std::mutex> l(m);
            if (!echec) echec = std::current_exception();
        }
    };
    // Declared after restants, m, echec and corps, so it is destroyed first: the threads are
    // joined while what they refer to still exists.
    Joints joints;
    // With the room reserved, push_back allocates nothing once a thread exists; a failed
    // allocation there would destroy a joinable thread and end the program. A negative n would
    // become a huge size_t, hence the max.
    joints.fils.reserve(size_t(std::max(n, 0)));
    for (int k = 0; k < n; ++k) {
        // Counted first, since a quick thread could otherwise end before it was counted and take
        // n_ to -1.
        restants.un_de_plus();
        try {
            joints.fils.push_back(g_faiseur([&, k] {
                corps(k);
                restants.un_de_moins();
            }));
        } catch (const std::system_error& e) {
            restants.un_de_moins();
            dire(erreurs, joints.fils.size(), n, e);
            break;
        }
    }
    if (joints.fils.empty())
        corps(0);
    else
        restants.attendre(montrer);
    // After these joins no thread can write echec any more, so it is read without m.
    for (std::thread& t : joints.fils) t.join();
    if (echec) std::rethrow_exception(echec);
    return int(joints.fils.size());
}

void RemplacerFaiseurDeFil(FaiseurDeFil faiseur) {
    g_faiseur = faiseur ? faiseur : par_defaut;
}
