// section_champs: the three text fields, letters, a signed number with a
// point and a password. An edit ends with the field in its active look; the
// gallery draws it again in the normal look.
#include "commun/trace.h"
#include "disposition.h"
#include "section_champs.h"
#include "textes.h"

namespace {

void libelle(disposition::Point champ, const char* texte) {
    commun::ecrire({disposition::champs_libelle_x, int16_t(champ.y + 5)},
                   disposition::couleur_libelle, texte);
}

bool editer(text& champ) {
    if (!champ.clicgauche()) return false;
    champ.tracer();
    return true;
}

}  // namespace

void champs_init(Galerie& g) {
    using namespace disposition;
    g.lettres.init(lettres.x, lettres.y, masque_lettres, depart_lettres, 0, 1);
    g.nombre.init(nombre.x, nombre.y, masque_nombre, depart_nombre, 0, 1);
    g.secret.init(secret.x, secret.y, masque_secret, depart_secret, 1, 1);
}

void champs_tracer(Galerie& g) {
    commun::ecrire(disposition::section_champs, disposition::couleur_section, textes::champs);
    libelle(disposition::lettres, textes::champ_lettres);
    libelle(disposition::nombre, textes::champ_nombre);
    libelle(disposition::secret, textes::champ_secret);
    g.lettres.tracer();
    g.nombre.tracer();
    g.secret.tracer();
}

bool champs_clic(Galerie& g) { return editer(g.lettres) || editer(g.nombre) || editer(g.secret); }
