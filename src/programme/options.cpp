// options: --help, --version and the refusal of other arguments, shared by
// every program of jeuvie. The version is CMake's project version.
#include "programme/options.h"

#include <cstring>

#include "langue/traduction.h"

namespace {

const char kOptions[] = N_(
    "Options :\n"
    "  --help       affiche cette aide et quitte\n"
    "  --version    affiche la version et quitte\n");

const char kReglages[] = N_("Réglages (variables d'environnement) :\n");

const char kReglagesEcran[] = N_(
    "  JEUVIE_VIDEO=sdl|terminal|none   où l'écran de 640 × 480 s'affiche : une\n"
    "                                   fenêtre, le terminal ou nulle part ; par\n"
    "                                   défaut la fenêtre s'il y a un affichage,\n"
    "                                   sinon le terminal\n"
    "  JEUVIE_CONSOLE=window|stdio      où le texte s'affiche et se tape : dans la\n"
    "                                   fenêtre, comme sur l'écran du PC, ou sur\n"
    "                                   l'entrée et la sortie standard ; par défaut\n"
    "                                   la fenêtre quand l'écran en est une et que\n"
    "                                   l'entrée n'est ni un tube ni un fichier\n"
    "  JEUVIE_RECORD=partie.gif         enregistre chaque image montrée dans un\n"
    "                                   GIF animé\n"
    "  JEUVIE_DELAY_SCALE=x             multiplie chaque attente par x (0 : aucune)\n"
    "  JEUVIE_CLOCK=s                   fixe l'heure (en secondes depuis 1970)\n");

const char kTouchesEcran[] = N_(
    "Touches : F11 plein écran, F12 enregistre l'image sous\n"
    "jeuvie-AAAAMMJJ-HHMMSS.png dans le dossier courant, Pause ou Ctrl+P suspend.\n");

bool est(const char* argument, const char* option) {
    return std::strcmp(argument, option) == 0;
}

// 0 once the answer is on standard output; 1, said on standard error, when
// it could not be written (a full disk, a closed pipe): a lost answer is no success.
int ecrite(const Programme& p) {
    if (!std::ferror(stdout)) return 0;
    std::fprintf(stderr, _("%s : écriture impossible sur la sortie standard\n"), p.nom);
    return 1;
}

// The answer to --help or --version as the only argument, if it is one.
std::optional<int> repondre(int argc, const char* const* argv, const Programme& p) {
    // Exactly one argument after the program's name; "--help x" gets no answer here.
    if (argc != 2) return std::nullopt;
    if (est(argv[1], "--help")) {
        AfficherUsage(stdout, p);
        return ecrite(p);
    }
    if (est(argv[1], "--version")) {
        AfficherVersion(stdout, p);
        return ecrite(p);
    }
    return std::nullopt;
}

}  // namespace

const char* VersionJeuvie() {
    return JEUVIE_VERSION;
}

// A program's own texts are marked N_ where it defines them, translated here.
void AfficherUsage(std::FILE* sortie, const Programme& p) {
    using langue::Traduire;
    std::fprintf(sortie, _("Usage : %s %s\n\n%s\n%s"), p.nom, Traduire(p.synopsis),
                 Traduire(p.description), Traduire(kOptions));
    if (p.ecran || p.reglages) std::fprintf(sortie, "\n%s", Traduire(kReglages));
    if (p.ecran) std::fputs(Traduire(kReglagesEcran), sortie);
    if (p.reglages) std::fputs(Traduire(p.reglages), sortie);
    if (p.ecran) std::fprintf(sortie, "\n%s", Traduire(kTouchesEcran));
    if (p.fichiers) std::fprintf(sortie, "\n%s", Traduire(p.fichiers));
    std::fflush(sortie);
}

void AfficherVersion(std::FILE* sortie, const Programme& p) {
    std::fprintf(sortie,
                 _("%s %s\nCopyright (c) les auteurs de jeuvie, licence MIT ; la police 8 × 16 de "
                   "l'écran\ntexte, tirée de Terminus Font : licence SIL OFL 1.1.\n"),
                 p.nom, VersionJeuvie());
    std::fflush(sortie);
}

std::optional<int> OptionsSeules(int argc, const char* const* argv, const Programme& p) {
    // With argc at 1, argv[1] is the terminating null pointer, which est must not be given.
    if (argc <= 1) return std::nullopt;
    // Tests whether there is an answer, not its value: a status of 0 also returns here.
    if (auto statut = repondre(argc, argv, p)) return statut;
    // An option reaching this point has company, since repondre answers it when alone. argv[2]
    // therefore exists and is the one blamed: "--help x" names x, and "x --help" also names x.
    bool option = est(argv[1], "--help") || est(argv[1], "--version");
    return RefuserArguments(p, option ? argv[2] : argv[1]);
}

std::optional<int> OptionsCommunes(int argc, const char* const* argv, const Programme& p) {
    return repondre(argc, argv, p);
}

int RefuserArguments(const Programme& p, const char* argument) {
    if (argument) std::fprintf(stderr, _("%s : argument non reconnu : %s\n\n"), p.nom, argument);
    AfficherUsage(stderr, p);
    return kStatutUsage;
}
