// output_file: a file that a setting names, opened for writing.
//
// A setting may name anything: a FIFO no one reads, where a plain open would
// wait for good; a device; a folder. The file is opened without blocking,
// then what the descriptor is decides (no race with a name replaced
// meanwhile): a regular file or a terminal is kept, blocking again; anything
// else is refused untouched (O_TRUNC does nothing to them). Links are
// followed, as the user who made one expects. The file is first made with
// O_EXCL, so that the program knows whether it is its own: only such a file
// may be removed when nothing worth keeping went into it.
// Limitations: a dangling link is followed and its target made, but that
// file counts as the user's, never removed.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system.h"

namespace platform {
namespace {

constexpr int kCommon = O_WRONLY | O_NONBLOCK | O_CLOEXEC;

// A FIFO no one reads (ENXIO), a folder (EISDIR): refused as the others.
bool is_refusal(int error) {
    return error == ENXIO || error == EISDIR;
}

int open_node(const char* path, int how, bool& made) {
    made = false;
    int fd = ::open(path, kCommon | how | O_CREAT | O_EXCL, 0666);
    if (fd >= 0) {
        made = true;
        return fd;
    }
    if (errno != EEXIST) return -1;
    fd = ::open(path, kCommon | how);
    if (fd < 0 && errno == ENOENT) fd = ::open(path, kCommon | how | O_CREAT, 0666);
    return fd;
}

}  // namespace

OutputFile output_file_open(const char* path, bool append) {
    OutputFile out;
    int fd = open_node(path, append ? O_APPEND : O_TRUNC, out.made);
    if (fd < 0) {
        out.error = errno;
        out.refused = is_refusal(errno);
        return out;
    }
    struct stat node;
    bool usable = fstat(fd, &node) == 0 && (S_ISREG(node.st_mode) || isatty(fd));
    int flags = usable ? fcntl(fd, F_GETFL) : -1;
    if (!usable || flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        out.error = usable ? errno : 0;
        out.refused = !usable;
        ::close(fd);
        if (out.made) unlink(path);
        return out;
    }
    out.fd = fd;
    return out;
}

}  // namespace platform
