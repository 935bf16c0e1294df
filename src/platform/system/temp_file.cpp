// temp_file: temporary files that a signal ending the program removes.
//
// The file is created and listed with the ending signals held back, so no
// signal can come between the two: either the file does not exist yet or
// its removal is listed. The name is kept in a slot of our own, since the
// handler may run at any moment.
// Limitations: kSlots files at once; a name of PATH_MAX bytes or more is
// refused.
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/system.h"
#include "platform/system/ending_signals.h"

namespace platform {
namespace {

constexpr int kSlots = 4;

struct Slot {
    char path[PATH_MAX];
    int cleanup = -1;  // in the ending signals' list, -1 when free
};

Slot g_slots[kSlots];

void remove_file(void* data) {
    unlink(static_cast<const Slot*>(data)->path);
}

}  // namespace

int temp_file_create(char* name_template, int* guard) {
    *guard = -1;
    size_t length = std::strlen(name_template);
    if (length >= PATH_MAX) {
        errno = ENAMETOOLONG;
        return -1;
    }
    EndingSignalsHeld held;
    int slot = 0;
    while (slot < kSlots && g_slots[slot].cleanup >= 0) ++slot;
    if (slot == kSlots) {
        errno = EMFILE;
        return -1;
    }
    int fd = mkstemp(name_template);
    if (fd < 0) return -1;
    std::memcpy(g_slots[slot].path, name_template, length + 1);
    g_slots[slot].cleanup = ending_cleanup_add(remove_file, &g_slots[slot]);
    if (g_slots[slot].cleanup < 0) {
        close(fd);
        unlink(name_template);
        errno = EMFILE;
        return -1;
    }
    *guard = slot;
    return fd;
}

void temp_file_release(int guard) {
    if (guard < 0 || guard >= kSlots || g_slots[guard].cleanup < 0) return;
    ending_cleanup_remove(g_slots[guard].cleanup);
    g_slots[guard].cleanup = -1;
}

}  // namespace platform
