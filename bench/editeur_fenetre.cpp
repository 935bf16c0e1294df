// editeur_fenetre: what bench/editeur_window.sh measures in the editor's
// real window on an X server, faster than a screenshot tool can: a click
// sent through the XTEST extension (the way xdotool clicks) and the screen
// read back until the pixel it must light turns that colour; and a capture
// of the window's 640 x 480 picture at one instant.
//
//   editeur_fenetre clic X Y PX PY RGB [SETTLE-MS]
//       moves the pointer to root pixel (X, Y), waits SETTLE-MS (0 unless
//       told: as a hand that clicks while the pointer lands), presses and
//       releases the left button, and reads root pixel (PX, PY) back until
//       it is RGB (6 hex digits): prints "<ms from the press to the pixel
//       seen> <ms of the last reading>", the second the resolution; status
//       1 after 2 s
//   editeur_fenetre trait X Y DX STEPS OFFSET RGB PACE-MS
//       a drag at a hand's pace: presses the left button on root pixel
//       (X, Y), then moves the pointer DX pixels right STEPS times, one move
//       every PACE-MS whatever the screen shows, meanwhile reading each
//       move's pixel (OFFSET right of where the pointer went) until it is
//       RGB, and releases: prints one line a move, the ms from it to its
//       pixel seen (the press's own first); status 1 when a pixel took 2 s
//   editeur_fenetre capture LEFT TOP SCALE FILE
//       the picture whose pixel (0, 0) is the root's (LEFT, TOP), each of its
//       pixels a SCALE x SCALE block, written to FILE as 640 x 480 raw RGB;
//       prints the milliseconds (monotonic clock) at the reading's middle
// The XTEST library is loaded at run time (libXtst.so.6): only Xlib's
// headers are needed to build. Status 2 on a usage or display error.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using FakeButton = int (*)(Display*, unsigned int, int, unsigned long);

double now_ms() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
}

unsigned long pixel_at(Display* d, Window root, int x, int y) {
    XImage* image = XGetImage(d, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return ~0ul;
    unsigned long p = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return p;
}

FakeButton fake_button() {
    void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
    FakeButton fake = xtst ? reinterpret_cast<FakeButton>(dlsym(xtst, "XTestFakeButtonEvent")) : nullptr;
    if (!fake) std::fprintf(stderr, "editeur_fenetre: no XTEST library (libXtst.so.6)\n");
    return fake;
}

int trait(Display* d, char** argv) {
    FakeButton fake = fake_button();
    if (!fake) return 2;
    Window root = DefaultRootWindow(d);
    int x = std::atoi(argv[0]), y = std::atoi(argv[1]), dx = std::atoi(argv[2]);
    int steps = std::atoi(argv[3]), offset = std::atoi(argv[4]);
    unsigned long want = std::strtoul(argv[5], nullptr, 16);
    double pace = std::atof(argv[6]);
    XWarpPointer(d, None, root, 0, 0, 0, 0, x, y);
    XSync(d, False);
    std::vector<double> moved{now_ms()};  // when each move was made, the press first
    fake(d, 1, True, 0);
    XFlush(d);
    int seen = 0, status = 0;
    while (seen <= steps && status == 0) {
        double now = now_ms();
        if (int(moved.size()) <= steps && now >= moved[0] + pace * double(moved.size())) {
            XWarpPointer(d, None, root, 0, 0, 0, 0, x + int(moved.size()) * dx, y);
            XFlush(d);
            moved.push_back(now_ms());
        }
        if (seen < int(moved.size()) && pixel_at(d, root, x + seen * dx + offset, y) == want) {
            std::printf("%.3f\n", now_ms() - moved[size_t(seen)]);
            ++seen;
        } else if (seen < int(moved.size()) && now - moved[size_t(seen)] > 2000) {
            status = 1;
        }
    }
    fake(d, 1, False, 0);
    XSync(d, False);
    return status;
}

int clic(Display* d, char** argv) {
    FakeButton fake = fake_button();
    if (!fake) return 2;
    Window root = DefaultRootWindow(d);
    int x = std::atoi(argv[0]), y = std::atoi(argv[1]), px = std::atoi(argv[2]), py = std::atoi(argv[3]);
    unsigned long want = std::strtoul(argv[4], nullptr, 16);
    XWarpPointer(d, None, root, 0, 0, 0, 0, x, y);
    XSync(d, False);
    if (argv[5]) usleep(useconds_t(std::atoi(argv[5])) * 1000);
    double start = now_ms();
    fake(d, 1, True, 0);
    fake(d, 1, False, 0);
    XFlush(d);
    double before = start;
    while (now_ms() - start < 2000) {
        double t = now_ms();
        if (pixel_at(d, root, px, py) == want) {
            std::printf("%.3f %.3f\n", now_ms() - start, now_ms() - before);
            return 0;
        }
        before = t;
    }
    return 1;
}

int capture(Display* d, char** argv) {
    int left = std::atoi(argv[0]), top = std::atoi(argv[1]), scale = std::atoi(argv[2]);
    if (scale < 1) return 2;
    Window root = DefaultRootWindow(d);
    double before = now_ms();
    XImage* image = XGetImage(d, root, left, top, 640 * scale, 480 * scale, AllPlanes, ZPixmap);
    double after = now_ms();
    if (!image) return 2;
    std::vector<unsigned char> rgb(640 * 480 * 3);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            unsigned long p = XGetPixel(image, x * scale, y * scale);
            unsigned char* o = &rgb[(size_t(y) * 640 + size_t(x)) * 3];
            o[0] = (p >> 16) & 0xFF;
            o[1] = (p >> 8) & 0xFF;
            o[2] = p & 0xFF;
        }
    XDestroyImage(image);
    FILE* f = std::fopen(argv[3], "wb");
    if (!f || std::fwrite(rgb.data(), 1, rgb.size(), f) != rgb.size()) return 2;
    std::fclose(f);
    std::printf("%.3f\n", (before + after) / 2);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "editeur_fenetre: no X display\n");
        return 2;
    }
    if ((argc == 7 || argc == 8) && std::strcmp(argv[1], "clic") == 0) return clic(d, argv + 2);
    if (argc == 9 && std::strcmp(argv[1], "trait") == 0) return trait(d, argv + 2);
    if (argc == 6 && std::strcmp(argv[1], "capture") == 0) return capture(d, argv + 2);
    std::fprintf(stderr,
                 "usage: editeur_fenetre clic X Y PX PY RGB [SETTLE-MS] | trait X Y DX STEPS OFFSET RGB PACE-MS |\n"
                 "       capture LEFT TOP SCALE FILE\n");
    return 2;
}
