/* window_peer: the least a program of the game's kind needs in a window, the
 * peer that bench/window_idle.sh measures beside the game. It opens a
 * 1280 x 960 window and shows a 640 x 480 picture of 8-bit colour numbers
 * scaled x 2 through the window's own surface (no 3D renderer), sending only
 * the changed rectangles. At its text screen it redraws only the blinking
 * cursor's cell, every 267 ms, and sleeps in SDL_WaitEventTimeout between.
 * With the argument "game" it shows a new whole picture every 2.2 s instead,
 * as a game does. With "press" it shows a black picture and answers each
 * press of a button at once: a white 8 x 8 block around the pressed pixel,
 * sent alone, as the least program that shows a press in its frame
 * (bench/editeur_window.sh). SIGTERM or closing the window ends it. */
#include <SDL.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>

enum { WIDTH = 640, HEIGHT = 480, CELL_W = 8, CELL_H = 16, TOP = 40 };
enum { BLINK_MS = 267, PICTURE_MS = 2200 };

static uint8_t picture[HEIGHT][WIDTH];
static const uint8_t palette[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
    {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
    {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
    {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
};

struct screen {
    SDL_Window *window;
    SDL_Surface *surface;
    Uint32 colours[16];
    int scale, left, top;
};

static int attach_surface(struct screen *s) {
    int w, h, i;
    s->surface = SDL_GetWindowSurface(s->window);
    if (!s->surface || s->surface->format->BytesPerPixel != 4) {
        fprintf(stderr, "window_peer: no 32-bit window surface: %s\n", SDL_GetError());
        return 0;
    }
    for (i = 0; i < 16; ++i)
        s->colours[i] = SDL_MapRGB(s->surface->format, palette[i][0], palette[i][1], palette[i][2]);
    w = s->surface->w;
    h = s->surface->h;
    s->scale = w / WIDTH < h / HEIGHT ? w / WIDTH : h / HEIGHT;
    if (s->scale < 1) s->scale = 1;
    s->left = (w - WIDTH * s->scale) / 2;
    s->top = (h - HEIGHT * s->scale) / 2;
    if (s->left < 0) s->left = 0;
    if (s->top < 0) s->top = 0;
    return 1;
}

/* The picture's area x, y, w, h scaled into the surface and sent. */
static void show(struct screen *s, int x, int y, int w, int h) {
    SDL_Surface *out = s->surface;
    SDL_Rect rect;
    int px, py, k, X, Y;
    if (SDL_MUSTLOCK(out)) SDL_LockSurface(out);
    for (py = y; py < y + h; ++py) {
        for (k = 0; k < s->scale; ++k) {
            Y = s->top + py * s->scale + k;
            if (Y >= out->h) continue;
            Uint32 *row = (Uint32 *)((uint8_t *)out->pixels + Y * out->pitch);
            for (px = x; px < x + w; ++px) {
                Uint32 c = s->colours[picture[py][px] & 15];
                for (X = s->left + px * s->scale; X < s->left + (px + 1) * s->scale && X < out->w; ++X)
                    row[X] = c;
            }
        }
    }
    if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
    rect.x = s->left + x * s->scale;
    rect.y = s->top + y * s->scale;
    rect.w = w * s->scale;
    rect.h = h * s->scale;
    SDL_UpdateWindowSurfaceRects(s->window, &rect, 1);
}

/* A text screen of a few lines of light grey "characters", as a menu is. */
static void draw_text_screen(void) {
    static const int lengths[] = {0, 0, 33, 0, 24, 17, 11, 13, 11, 0, 14};
    int row, col, x, y;
    memset(picture, 0, sizeof picture);
    for (row = 0; row < (int)(sizeof lengths / sizeof lengths[0]); ++row)
        for (col = 0; col < lengths[row]; ++col)
            for (y = 3; y < 13; ++y)
                for (x = 1; x < 7; ++x)
                    if ((x + y + col) % 3 == 0)
                        picture[TOP + row * CELL_H + y][col * CELL_W + x] = 7;
}

static void draw_cursor(int on) {
    const int row = 10, col = 14, y = TOP + row * CELL_H;
    int x;
    for (x = 0; x < CELL_W; ++x) {
        picture[y + 14][col * CELL_W + x] = on ? 7 : 0;
        picture[y + 15][col * CELL_W + x] = on ? 7 : 0;
    }
}

/* A grid of white lines and some white boxes in its squares, new each time. */
static void draw_game_picture(unsigned seed) {
    int k, x, y, c, r;
    memset(picture, 0, sizeof picture);
    for (k = 0; k < 40; ++k)
        for (y = 7; y <= 471; ++y) picture[y][8 + 16 * k] = 15;
    for (k = 0; k < 30; ++k)
        for (x = 9; x <= 631; ++x) picture[7 + 16 * k][x] = 15;
    for (c = 0; c < 39; ++c)
        for (r = 0; r < 29; ++r) {
            seed = seed * 1103515245u + 12345u;
            if ((seed >> 16) % 5) continue;
            for (y = 10; y <= 20; ++y) {
                picture[16 * r + y][16 * c + 11] = 15;
                picture[16 * r + y][16 * c + 21] = 15;
            }
            for (x = 11; x <= 21; ++x) {
                picture[16 * r + 10][16 * c + x] = 15;
                picture[16 * r + 20][16 * c + x] = 15;
            }
        }
}

/* The block around the window's point (x, y), white, and sent. */
static void answer_press(struct screen *s, int x, int y) {
    int px = (x - s->left) / s->scale - 4, py = (y - s->top) / s->scale - 4, row;
    if (px < 0) px = 0;
    if (py < 0) py = 0;
    if (px > WIDTH - 8) px = WIDTH - 8;
    if (py > HEIGHT - 8) py = HEIGHT - 8;
    for (row = py; row < py + 8; ++row) memset(&picture[row][px], 15, 8);
    show(s, px, py, 8, 8);
}

static void draw_all(struct screen *s, int game, unsigned count, int cursor_on) {
    if (game < 0) {
        show(s, 0, 0, WIDTH, HEIGHT);
    } else if (game) {
        draw_game_picture(count);
    } else {
        draw_text_screen();
        draw_cursor(cursor_on);
    }
    show(s, 0, 0, WIDTH, HEIGHT);
}

int main(int argc, char **argv) {
    const int press = argc > 1 && strcmp(argv[1], "press") == 0;
    const int game = press ? -1 : argc > 1 && strcmp(argv[1], "game") == 0;
    const Uint32 period = game > 0 ? PICTURE_MS : BLINK_MS;
    struct screen s;
    unsigned count = 0;
    int on = 1;
    Uint32 next;
    SDL_Event event;

    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "window_peer: %s\n", SDL_GetError());
        return 1;
    }
    s.window = SDL_CreateWindow("window peer", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                2 * WIDTH, 2 * HEIGHT, SDL_WINDOW_SHOWN);
    if (!s.window || !attach_surface(&s)) {
        fprintf(stderr, "window_peer: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    draw_all(&s, game, count, on);
    next = SDL_GetTicks() + period;
    for (;;) {
        Uint32 now = SDL_GetTicks();
        int wait = (Sint32)(next - now) > 0 ? (int)(next - now) : 0;
        if (SDL_WaitEventTimeout(&event, wait)) {
            if (event.type == SDL_QUIT) break;
            if (press && event.type == SDL_MOUSEBUTTONDOWN) answer_press(&s, event.button.x, event.button.y);
            if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                                  event.window.event == SDL_WINDOWEVENT_EXPOSED)) {
                if (!attach_surface(&s)) break;
                draw_all(&s, game, count, on);
            }
            continue;
        }
        next += period;
        if (press) continue;
        if (game) {
            draw_all(&s, game, ++count, on);
        } else {
            on = !on;
            draw_cursor(on);
            show(&s, 14 * CELL_W, TOP + 10 * CELL_H, CELL_W, CELL_H);
        }
    }
    SDL_DestroyWindow(s.window);
    SDL_Quit();
    return 0;
}
