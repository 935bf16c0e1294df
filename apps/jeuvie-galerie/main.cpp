// galerie: the widget gallery of perso/gui_v2. Every widget class at work
// on one screen, for a person at the mouse and the keyboard. The only
// arguments are --help and --version.

#include "accueil.h"
#include "commun/demarrage.h"
#include "galerie.h"
#include "perso/gui_v2.h"
#include "platform/graphics.h"
#include "langue/traduction.h"
#include "programme/options.h"

namespace {

const Programme kGalerie = {
    "jeuvie-galerie",
    "[--help | --version]",
    N_("La galerie des widgets de la boîte à outils de jeuvie : cases à cocher,\n"
    "boutons radio, champs de texte masqués, liste déroulante, boutons, panneau\n"
    "d'aide, fenêtre à déplacer, dialogue pour quitter. Un clic gauche coche,\n"
    "choisit, appuie ou commence la saisie (Entrée la termine) ; le bouton droit\n"
    "tenu sur le titre « Déplace-moi » déplace cette fenêtre ; Échap ou\n"
    "« Quitter » demande s'il faut quitter.\n"),
    true,
    nullptr,
    nullptr,
};

Galerie galerie;
fenetre_accueil bienvenue;

}  // namespace

int main(int argc, char** argv) {
    if (auto statut = OptionsSeules(argc, argv, kGalerie)) return *statut;
    commun::demarrer_application(_("Galerie des widgets"));
    galerie_init(galerie);
    galerie_tracer(galerie);
    accueil_init(bienvenue);
    accueil(bienvenue);
    while (galerie_pas(galerie) == Etape::continuer) {
    }
    closegraph();
    return 0;
}
