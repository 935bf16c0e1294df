// progression: one line of standard error, rewritten after a carriage return.
#include "programme/progression.h"

#include <unistd.h>

#include <string>

#include "langue/traduction.h"

// Draws the bar over itself on one terminal line: the constructor starts the clock, montrer
// averages the speed since then, effacer wipes the line. A total of 0 becomes 1, so the share
// never divides by zero.
Progression::Progression(std::FILE* f, uint64_t total)
    : f_(f), actif_(isatty(fileno(f))), total_(total ? total : 1),
      debut_(std::chrono::steady_clock::now()) {}

void Progression::montrer(uint64_t faits) {
    if (!actif_) return;
    double part = std::min(1.0, double(faits) / double(total_));
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut_).count();
    double par_seconde = s > 0 ? double(faits) / s : 0;
    // 300 of 900 in 10 s is 30 a second, so 20 s left; the cap on faits keeps the unsigned
    // difference from wrapping.
    long reste = par_seconde > 0 ? long(double(total_ - std::min(faits, total_)) / par_seconde) : 0;
    constexpr int kLargeur = 30;
    int plein = int(part * kLargeur);
    std::string barre(1, '[');
    barre.append(plein, '#').append(kLargeur - plein, '.') += ']';
    std::fprintf(f_, _("\r%s %5.1f %%  %9.0f départs/s  reste %ld:%02ld "), barre.c_str(), 100 * part,
                 par_seconde, reste / 60, reste % 60);
    std::fflush(f_);
}

void Progression::effacer() {
    if (!actif_) return;
    std::fprintf(f_, "\r\033[K");
    std::fflush(f_);
}
