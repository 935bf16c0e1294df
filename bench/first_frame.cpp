// first_frame: how long a program takes from its start to its first picture
// in a window. It watches the X server's top-level windows, starts the
// program (in a session of its own, as a desktop launcher does), notes when
// its window is mapped, then reads the window's pixels back (MIT-SHM when
// the server has it) until one of them is not black: the first frame that
// shows something. Then it ends the program.
//
// Usage: first_frame [--timeout SECONDS] COMMAND [ARG...]
// Prints one line: "<mapped ms> <first frame ms> <resolution ms>", the last
// the time since the reading before, which still saw a black window: the
// first frame came at most that much before it was seen. Status 1 when no frame came in
// time or the program ended first, 2 on a usage or display error.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <signal.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

bool x_error = false;
pid_t program = 0;  // ended with us, whatever ends us

void end_with_program(int) {
    if (program > 0) kill(program, SIGTERM);
    _exit(1);
}

int note_x_error(Display*, XErrorEvent*) {
    x_error = true;
    return 0;
}

double now_ms() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
}

// The window's pixels. With MIT-SHM the whole screen is read into one
// segment made before the program starts, so that the first reading costs
// no more than the others (a top-level window's picture is on the screen,
// the server having no compositing); else the window is read alone.
struct Reader {
    Display* display = nullptr;
    Window root = 0;
    XImage* screen = nullptr;  // the shared segment's image, when there is one
    XShmSegmentInfo segment{};
    XImage* image = nullptr;   // the last reading without MIT-SHM
    int left = 0, top = 0, width = 0, height = 0;  // the window's area of what was read

    void open_shm() {
        if (!XShmQueryExtension(display)) return;
        XWindowAttributes a;
        XGetWindowAttributes(display, root, &a);
        screen = XShmCreateImage(display, a.visual, a.depth, ZPixmap, nullptr, &segment, a.width, a.height);
        if (!screen) return;
        segment.shmid = shmget(IPC_PRIVATE, screen->bytes_per_line * screen->height, IPC_CREAT | 0600);
        if (segment.shmid < 0) {
            XDestroyImage(screen);
            screen = nullptr;
            return;
        }
        segment.shmaddr = screen->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
        segment.readOnly = False;
        x_error = false;
        XShmAttach(display, &segment);
        XSync(display, False);
        shmctl(segment.shmid, IPC_RMID, nullptr);  // gone once both sides detach
        if (x_error) {  // a server on another machine: no shared memory
            shmdt(segment.shmaddr);
            screen->data = nullptr;
            XDestroyImage(screen);
            screen = nullptr;
        }
    }

    // What was read now, the window's area set; nullptr while it cannot be read.
    XImage* read(Window window) {
        XWindowAttributes a;
        x_error = false;
        if (!XGetWindowAttributes(display, window, &a) || x_error || a.map_state != IsViewable) return nullptr;
        if (screen) {
            left = a.x < 0 ? 0 : a.x;
            top = a.y < 0 ? 0 : a.y;
            width = (a.x + a.width > screen->width ? screen->width : a.x + a.width) - left;
            height = (a.y + a.height > screen->height ? screen->height : a.y + a.height) - top;
            XShmGetImage(display, root, screen, 0, 0, AllPlanes);
            XSync(display, False);
            return x_error ? nullptr : screen;
        }
        if (image) XDestroyImage(image);
        image = XGetImage(display, window, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
        XSync(display, False);
        left = top = 0;
        width = a.width;
        height = a.height;
        return x_error ? nullptr : image;
    }

    // Any pixel of the window's area that is not black.
    bool shows_something(XImage* read) const {
        const unsigned long colour = read->red_mask | read->green_mask | read->blue_mask;
        for (int y = top; y < top + height; ++y) {
            if (read->bits_per_pixel == 32) {
                auto* row = reinterpret_cast<const uint32_t*>(read->data + y * read->bytes_per_line);
                for (int x = left; x < left + width; ++x)
                    if (row[x] & colour) return true;
            } else {
                for (int x = left; x < left + width; ++x)
                    if (XGetPixel(read, x, y) & colour) return true;
            }
        }
        return false;
    }
};

pid_t start(char** command) {
    pid_t pid = fork();
    if (pid == 0) {
        setsid();
        execvp(command[0], command);
        std::fprintf(stderr, "first_frame: cannot run %s\n", command[0]);
        _exit(127);
    }
    return pid;
}

void stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// A new top-level window of the program, from the events waiting.
Window mapped_window(Display* display, Window root) {
    Window found = 0;
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect)
            found = event.xmap.window;
    }
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    double timeout_s = 10;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--timeout") == 0) {
        timeout_s = std::atof(argv[2]);
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: first_frame [--timeout SECONDS] COMMAND [ARG...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_frame: cannot open the display '%s'\n", getenv("DISPLAY") ? getenv("DISPLAY") : "");
        return 2;
    }
    XSetErrorHandler(note_x_error);
    Reader reader;
    Window root = DefaultRootWindow(display);
    reader.display = display;
    reader.root = root;
    reader.open_shm();
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double begin = now_ms();
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) signal(sig, end_with_program);
    pid_t pid = program = start(argv + first);
    Window window = 0;
    double mapped = -1, last_read = -1;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (now_ms() - begin < timeout_s * 1e3) {
        if (Window w = mapped_window(display, root)) {
            window = w;
            if (mapped < 0) mapped = now_ms() - begin;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "first_frame: the program ended before its first frame\n");
            return 1;
        }
        if (!window) {
            poll(&connection, 1, 1);
            continue;
        }
        const double t = now_ms();
        if (XImage* image = reader.read(window); image && reader.shows_something(image)) {
            // Seen at the first reading: the frame came at most since the map.
            const double since = (last_read >= 0 ? t - last_read : t - begin - mapped);
            std::printf("%.1f %.1f %.1f\n", mapped, t - begin, since);
            std::fflush(stdout);
            stop(pid);
            return 0;
        }
        last_read = t;
        poll(&connection, 1, 1);
    }
    std::fprintf(stderr, "first_frame: no frame within %g s%s\n", timeout_s, window ? "" : " (no window)");
    stop(pid);
    return 1;
}
