// affichage: the redraw of the cells, of the cursor and of the status (the
// generation, the fate, the game, the message and the bottom bar), each
// text cleared and written again only when it differs from the one shown;
// then the population's curve (courbe).
#include "affichage.h"

#include <cstdio>
#include <cstring>

#include "courbe.h"
#include "dessin.h"
#include "disposition.h"
#include "texte_destin.h"
#include "textes.h"

namespace d = disposition;

namespace {

void montrer_etat(Editeur& e, int i, d::Point p, int couleur, const std::string& texte,
                  d::Rect zone) {
    if (e.etat_montre[i] == texte) return;
    commun::vider_zone(zone);
    commun::ecrire(p, couleur, texte.c_str());
    e.etat_montre[i] = texte;
}

d::Rect zone_de(d::Point p) { return {0, p.y, 639, int16_t(p.y + 9)}; }

void etat_maj(Editeur& e) {
    char t[kTailleTexte];
    std::snprintf(t, sizeof t, "%s%ld%s%d%s", textes::generation.c_str(), long(e.m.generation()),
                  textes::population.c_str(), int(e.m.population()),
                  (e.m.en_marche() ? textes::en_marche : textes::arrete).c_str());
    montrer_etat(e, 0, d::etat_generation, d::couleur_libelle, t, zone_de(d::etat_generation));
    TexteDestin(e.m.destin(), t);
    montrer_etat(e, 1, d::etat_destin, d::couleur_libelle, std::string(textes::destin) + t,
                 zone_de(d::etat_destin));
    TexteJeu(e.m.destin(), e.m.partie(), t);
    montrer_etat(e, 2, d::etat_jeu, d::couleur_libelle, std::string(textes::jeu) + t,
                 zone_de(d::etat_jeu));
    montrer_etat(e, 3, d::etat_message, d::couleur_titre, e.message, zone_de(d::etat_message));
    // A long name shows its end, so that "modifié" is always seen.
    size_t place = 80 - std::strlen(textes::conseil) - 2;
    std::string bas = e.fichier.empty()
                          ? textes::sans_fichier
                          : fin_du_nom(e.fichier, place - std::strlen(textes::modifie));
    if (e.m.modifie()) bas += textes::modifie;
    bas.resize(place, ' ');
    bas += textes::conseil;
    montrer_etat(e, 4, d::texte_etat, d::couleur_conseil, bas, d::barre_etat);
}

}  // namespace

void dire(Editeur& e, const std::string& message) { e.message = message; }

std::string fin_du_nom(const std::string& nom, size_t n) {
    if (nom.size() <= n) return nom;
    return "..." + nom.substr(nom.size() - (n - 3));
}

void rafraichir(Editeur& e) {
    grille_maj(e);
    etat_maj(e);
    courbe_maj(e);
}

void grille_maj(Editeur& e) {
    for (int16_t c = 0; c < kCellules; ++c)
        if (e.montre[c] != e.m.cellule(c)) {
            tracer_cellule(c, e.m.cellule(c));
            e.montre[c] = e.m.cellule(c);
        }
}

void placer_curseur(Editeur& e, int16_t c) {
    if (c == e.curseur) return;
    tracer_curseur(e.curseur, false);
    e.curseur = c;
    tracer_curseur(e.curseur, true);
}
