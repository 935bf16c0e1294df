// runtime (web): what the browser's C runtime lacks for a program that waits.
//
// Without threads nanosleep (and so std::this_thread::sleep_for) spins until
// its time is up and the page freezes; here it yields to the browser with
// emscripten_sleep instead. The runtime's umask is 0777, so every file the
// program creates would get mode 0: it starts from the usual 022 instead.
// Linked into each web program itself, so that it takes the place of the C
// library's nanosleep.
#include <emscripten.h>
#include <sys/stat.h>

#include <cerrno>
#include <ctime>

namespace {

[[gnu::constructor]] void usual_umask() {
    umask(022);
}

}  // namespace

extern "C" int nanosleep(const struct timespec* wanted, struct timespec* left) {
    if (wanted == nullptr || wanted->tv_nsec < 0 || wanted->tv_nsec >= 1000000000L ||
        wanted->tv_sec < 0) {
        errno = EINVAL;
        return -1;
    }
    // Whole milliseconds, rounded up: a wait never ends before its time.
    double ms = double(wanted->tv_sec) * 1000.0 + double(wanted->tv_nsec + 999999L) / 1e6;
    emscripten_sleep(static_cast<unsigned>(ms > 4e9 ? 4e9 : ms));
    if (left) *left = timespec{0, 0};
    return 0;
}
