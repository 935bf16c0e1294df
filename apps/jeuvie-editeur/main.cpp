// jeuvie-editeur: the pattern editor of the game of life, on the toolkit.
// Draws, runs and saves the start patterns the game plays. The arguments are
// --help, --version, or one pattern file opened at start.

#include "commun/demarrage.h"
#include "editeur.h"
#include "perso/gui_v2.h"
#include "platform/graphics.h"
#include "langue/traduction.h"
#include "programme/options.h"
#include "session.h"

namespace {

const Programme kEditeur = {
    "jeuvie-editeur",
    N_("[FICHIER]"),
    N_("L'éditeur de motifs du jeu de la vie, sur la grille du jeu (39 × 29).\n"
    "Un clic gauche pose ou ôte une cellule (tenu, il peint), le bouton droit\n"
    "efface ; les flèches déplacent le curseur, x pose ou ôte sa cellule.\n"
    "Entrée lance et arrête, Espace calcule une génération, Ctrl+R revient au\n"
    "départ ; Ctrl+Z (ou u) annule, Ctrl+Y refait ; Suppr vide la grille, h tire\n"
    "un départ au hasard comme le jeu (JEUVIE_CLOCK donne celui de cette heure).\n"
    "Ctrl+O ouvre un fichier ou un motif du catalogue, Ctrl+S enregistre, F2\n"
    "enregistre sous un autre nom ou un autre format (celui du jeu, RLE, .cells,\n"
    "Life 1.06 ; le format suit le nom : .rle, .cells, .lif ou .life, sinon celui\n"
    "du jeu). 1 à 4 choisissent la vitesse, v coche « Arrêt si vide », g tape une\n"
    "graine ; dans un dialogue, Tab et Maj+Tab vont d'un champ à l'autre, les\n"
    "flèches choisissent dans la liste. F1 montre les touches ; Échap arrête,\n"
    "ferme ou demande s'il faut quitter. La ligne d'état donne la génération, la\n"
    "population et le destin du départ. FICHIER, s'il est donné, est ouvert au\n"
    "départ.\n"
    "c (ou Ctrl+C) copie le départ en RLE ; Ctrl+V (ou le collage du terminal)\n"
    "colle un motif au curseur.\n"),
    true,
    nullptr,
    N_("FICHIER  un motif, lu comme au choix 1 du jeu (tous les formats, ou un nom\n"
    "         du catalogue) ; enregistré en entier par un fichier temporaire.\n"),
};

}  // namespace

int main(int argc, char** argv) {
    if (auto statut = OptionsCommunes(argc, argv, kEditeur)) return *statut;
    if (argc > 2) return RefuserArguments(kEditeur, argv[2]);
    const char* fichier = argc == 2 ? argv[1] : nullptr;
    if (fichier && fichier[0] == '-') return RefuserArguments(kEditeur, fichier);
    platform::tell_window_close(true);  // a close asks, as Escape does: edits are not lost
    platform::tell_pastes(true);        // a paste is a pattern to place, never keys
    commun::demarrer_application(_("Editeur du jeu de la vie"));
    Editeur& editeur = session_editeur();
    editeur_init(editeur);
    editeur_tracer(editeur);
    if (fichier) editeur_ouvrir(editeur, fichier);
    while (editeur_pas(editeur) == Etape::continuer) {
    }
    closegraph();
    return 0;
}
