// interruption: the SIGINT flag and its handler.
#include "programme/interruption.h"

#include <atomic>

namespace {

// Carries Ctrl+C from a handler that just stores a flag to the threads polling Interrompu; relaxed
// order is enough, as the flag announces no other data.
std::atomic<bool> g_arret{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler sets it");

extern "C" void sur_interruption(int) { g_arret.store(true, std::memory_order_relaxed); }

}  // namespace

Interruption::Interruption() {
    g_arret = false;
    struct sigaction a {};
    a.sa_handler = sur_interruption;
    sigemptyset(&a.sa_mask);
    // Read before anything is installed, so an inherited SIG_IGN stays in force.
    sigaction(SIGINT, nullptr, &avant_);
    if (avant_.sa_handler != SIG_IGN) sigaction(SIGINT, &a, nullptr);
}

Interruption::~Interruption() { sigaction(SIGINT, &avant_, nullptr); }

bool Interrompu() { return g_arret.load(std::memory_order_relaxed); }
