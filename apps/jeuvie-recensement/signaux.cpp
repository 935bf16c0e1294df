// signaux: the name in a buffer of our own and a flag, the handler using only
// async-signal-safe calls (unlink, sigaction, raise).
#include "signaux.h"

#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

constexpr int kSignaux[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kNombre = sizeof kSignaux / sizeof kSignaux[0];

char g_nom[PATH_MAX];
std::atomic<bool> g_garde{false};  // g_nom is to be removed
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler reads it");
struct sigaction g_avant[kNombre];  // the actions found
bool g_installe[kNombre];           // ours replaced that one

// Removes the file, then lets the signal end the program: raised again with
// the default action, it waits until the handler returns (it is held back
// meanwhile), and then ends the program as if we had never caught it.
extern "C" void sur_signal(int s) {
    if (g_garde.load()) unlink(g_nom);
    struct sigaction defaut {};
    defaut.sa_handler = SIG_DFL;
    sigemptyset(&defaut.sa_mask);
    sigaction(s, &defaut, nullptr);
    raise(s);
}

sigset_t les_signaux() {
    sigset_t m;
    sigemptyset(&m);
    for (int s : kSignaux) sigaddset(&m, s);
    return m;
}

void installer() {
    struct sigaction a {};
    a.sa_handler = sur_signal;
    a.sa_mask = les_signaux();
    for (int i = 0; i < kNombre; ++i) {
        sigaction(kSignaux[i], nullptr, &g_avant[i]);
        g_installe[i] = g_avant[i].sa_handler != SIG_IGN && sigaction(kSignaux[i], &a, nullptr) == 0;
    }
}

void remettre() {
    for (int i = 0; i < kNombre; ++i) {
        struct sigaction la {};
        if (!g_installe[i] || sigaction(kSignaux[i], nullptr, &la) != 0) continue;
        if (la.sa_handler == sur_signal) sigaction(kSignaux[i], &g_avant[i], nullptr);
        g_installe[i] = false;
    }
}

int creer(char* modele, int* garde) {
    *garde = -1;
    size_t n = std::strlen(modele);
    if (n >= sizeof g_nom) {
        errno = ENAMETOOLONG;
        return -1;
    }
    if (g_garde.load()) {
        errno = EMFILE;
        return -1;
    }
    // Held back, so that no signal comes between the file made and its name kept.
    sigset_t tous = les_signaux(), avant;
    pthread_sigmask(SIG_BLOCK, &tous, &avant);
    int fd = mkstemp(modele);
    int erreur = errno;
    if (fd >= 0) {
        std::memcpy(g_nom, modele, n + 1);
        g_garde.store(true);
        installer();
        *garde = 0;
    }
    pthread_sigmask(SIG_SETMASK, &avant, nullptr);
    errno = erreur;
    return fd;
}

void liberer(int garde) {
    if (garde != 0 || !g_garde.load()) return;
    sigset_t tous = les_signaux(), avant;
    pthread_sigmask(SIG_BLOCK, &tous, &avant);
    g_garde.store(false);
    remettre();
    pthread_sigmask(SIG_SETMASK, &avant, nullptr);
}

}  // namespace

GardeTemporaire GardeDesSignaux() {
    GardeTemporaire g;
    g.creer = creer;
    g.liberer = liberer;
    return g;
}
