// ending_signals: the cleanups run when SIGINT, SIGTERM, SIGHUP or SIGQUIT
// ends the program.
//
// The list is changed with the four signals blocked, so a handler never sees
// it half-changed; while a handler runs the four are blocked too, so the
// cleanups run once, and so are the job control signals (Ctrl+Z, a
// continue, a resize), whose handlers would take the terminal again in the
// middle of its being put back: the program ends before they are let in.
// The handler then resets its signal to the default action and lets it
// through: the program ends as that signal ends it, and never comes back to
// a handler of its own.
#include "platform/system/ending_signals.h"

#include <signal.h>

#include <atomic>

namespace platform {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];
constexpr int kJobControl[] = {SIGTSTP, SIGCONT, SIGWINCH, SIGTTIN, SIGTTOU};

struct Slot {
    std::atomic<EndingCleanup> cleanup{nullptr};
    void* data = nullptr;
    unsigned long order = 0;  // when it was added: cleanups run oldest first
};

Slot g_slots[kMaxEndingCleanups];
unsigned long g_added = 0;
int g_listed = 0;
struct sigaction g_found[kSignalCount];
bool g_ours[kSignalCount] = {};  // our handler was installed for that signal
std::atomic<bool> g_ending{false};

sigset_t ending_set() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : kSignals) sigaddset(&set, s);
    return set;
}

// What a handler holds while it ends the program.
sigset_t handler_mask() {
    sigset_t set = ending_set();
    for (int s : kJobControl) sigaddset(&set, s);
    return set;
}

void run_cleanups() {
    unsigned long done = 0;  // every cleanup added up to this order has run
    for (;;) {
        int next = -1;
        for (int i = 0; i < kMaxEndingCleanups; ++i) {
            if (!g_slots[i].cleanup.load() || g_slots[i].order <= done) continue;
            if (next < 0 || g_slots[i].order < g_slots[next].order) next = i;
        }
        if (next < 0) return;
        done = g_slots[next].order;
        EndingCleanup cleanup = g_slots[next].cleanup.load();
        if (cleanup) cleanup(g_slots[next].data);
    }
}

// A second signal, on another thread, leaves the ending to the first.
void on_ending_signal(int signal_number) {
    if (g_ending.exchange(true)) return;
    run_cleanups();
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signal_number, &standard, nullptr);
    sigset_t just_this;
    sigemptyset(&just_this);
    sigaddset(&just_this, signal_number);
    raise(signal_number);
    sigprocmask(SIG_UNBLOCK, &just_this, nullptr);  // delivered here: the program ends
}

void install() {
    struct sigaction action {};
    action.sa_handler = on_ending_signal;
    action.sa_mask = handler_mask();
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < kSignalCount; ++i) {
        g_ours[i] = false;
        if (sigaction(kSignals[i], nullptr, &g_found[i]) != 0) continue;
        if (g_found[i].sa_handler == SIG_IGN) continue;  // nohup and the like: keep ignoring
        g_ours[i] = sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

void put_back() {
    for (int i = 0; i < kSignalCount; ++i) {
        if (!g_ours[i]) continue;
        g_ours[i] = false;
        struct sigaction now {};
        if (sigaction(kSignals[i], nullptr, &now) != 0) continue;
        if (now.sa_handler == on_ending_signal) sigaction(kSignals[i], &g_found[i], nullptr);
    }
}

}  // namespace

EndingSignalsHeld::EndingSignalsHeld() {
    sigset_t set = ending_set();
    sigprocmask(SIG_BLOCK, &set, &before_);
}

EndingSignalsHeld::~EndingSignalsHeld() {
    sigprocmask(SIG_SETMASK, &before_, nullptr);
}

int ending_cleanup_add(EndingCleanup cleanup, void* data) {
    if (!cleanup) return -1;
    EndingSignalsHeld held;
    for (int i = 0; i < kMaxEndingCleanups; ++i) {
        if (g_slots[i].cleanup.load()) continue;
        g_slots[i].data = data;
        g_slots[i].order = ++g_added;
        g_slots[i].cleanup.store(cleanup);
        if (g_listed++ == 0) install();
        return i;
    }
    return -1;
}

void ending_cleanup_remove(int id) {
    if (id < 0 || id >= kMaxEndingCleanups) return;
    EndingSignalsHeld held;
    if (!g_slots[id].cleanup.exchange(nullptr)) return;
    g_slots[id].data = nullptr;
    if (--g_listed == 0) put_back();
}

bool ending_handlers_installed() {
    for (int i = 0; i < kSignalCount; ++i) {
        struct sigaction now {};
        if (sigaction(kSignals[i], nullptr, &now) == 0 && now.sa_handler == on_ending_signal)
            return true;
    }
    return false;
}

}  // namespace platform
