// fenetres: the lines and the widgets the editor's windows hold.
#include "fenetres.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "dessin.h"
#include "perso/mouse_v2.h"
#include "platform/graphics.h"
#include "disposition.h"
#include "fichiers.h"
#include "perso/gui_v2/copie.h"
#include "textes.h"

namespace d = disposition;

namespace {

// Two leading blanks mark a line that continues the entry above. The index just past the last line
// is accepted and continues nothing.
bool suite_d_entree(size_t i) {
    return i < std::size(textes::aide_lignes) && std::strncmp(textes::aide_lignes[i], "  ", 2) == 0;
}

}  // namespace

// Cuts the text page by page and ends with its line count. lignes must be at least 1, or the loop
// would never advance. With 20 lines, pages of 8 and no continuation at a cut: 0, 8, 16, 20.
std::vector<size_t> debuts_des_pages(size_t lignes) {
    const size_t n = std::size(textes::aide_lignes);
    std::vector<size_t> debuts{0};
    while (n - debuts.back() > lignes) {
        size_t fin = debuts.back() + lignes;
        while (suite_d_entree(fin) && fin > debuts.back() + 1) --fin;  // an entry whole on the next
        debuts.push_back(fin);
    }
    // With this end, page p runs from debuts[p] to debuts[p + 1], the last page too.
    debuts.push_back(n);
    return debuts;
}

namespace {

constexpr int kHauteur = 480;                                   // the screen's pixel rows
constexpr int16_t kPremiere = d::panneau.y + d::panneau_ligne_dy;  // the first line's top
constexpr int16_t kPied = d::panneau.y + d::panneau_h - d::panneau_pied_dy + 7;  // the foot's top
constexpr int kMilieu = 4;                                      // a glyph's middle below its top

bool en_rangees(int rangees) { return rangees > 0 && rangees * d::interligne < kHauteur; }
// Row holding the middle of a glyph whose top is y: at 25 rows, y = 100 gives 104 * 25 / 480, row
// 5.
int rangee_de(int y, int rangees) { return (y + kMilieu) * rangees / kHauteur; }

PasDeLAide pas_de_l_ecran() { return pas_de_l_aide(platform::text_rows()); }

}  // namespace

PasDeLAide pas_de_l_aide(int rangees) {
    if (!en_rangees(rangees)) return {0, size_t(d::panneau_lignes)};
    // The foot's row is not counted, so the keys stop above it.
    int lignes = rangee_de(kPied, rangees) - rangee_de(kPremiere, rangees);
    return {rangees, size_t(std::max(lignes, 1))};
}

int16_t PasDeLAide::y(size_t k) const {
    if (!en_rangees(rangees)) return int16_t(kPremiere + d::interligne * int(k));
    int rangee = rangee_de(kPremiere, rangees) + int(k);
    // Doubled to keep the half row in whole numbers: row 5 of 25 gives 11 * 480 / 50 = 105, a top
    // at 101, which rangee_de finds in row 5 again.
    return int16_t((2 * rangee + 1) * kHauteur / (2 * rangees) - kMilieu);
}

int16_t panneau_touches::pages() const {
    return int16_t(debuts_des_pages(pas_de_l_ecran().lignes).size() - 1);
}

void panneau_touches::tourner(int16_t n) {
    // A remainder takes the sign of its left side, hence the second one: one back from page 0 of 3
    // gives -1, then 2.
    page = int16_t(((page + n) % pages() + pages()) % pages());
    tracer();
}

void panneau_touches::tracer() {
    // The panel is filled up to its outline: on the grid the fill would stop
    // at every circle and line, so its place is cleared first (view has
    // saved what lay there).
    int16_t x0 = obtenir_x(), y0 = obtenir_y();
    int16_t x2 = int16_t(x0 + obtenir_largeur()), y2 = int16_t(y0 + obtenir_hauteur());
    commun::vider_zone({x0, y0, x2, y2});
    aide::tracer();
    PasDeLAide pas = pas_de_l_ecran();
    std::vector<size_t> debuts = debuts_des_pages(pas.lignes);
    int16_t n = int16_t(debuts.size() - 1);
    // The screen's rows may have changed since page was set, leaving fewer pages; page must be in
    // range before it indexes debuts.
    page = std::clamp<int16_t>(page, 0, int16_t(n - 1));
    int16_t x = int16_t(x0 + d::panneau_ligne_dx);
    for (size_t i = debuts[size_t(page)]; i < debuts[size_t(page) + 1]; ++i)
        commun::ecrire({x, pas.y(i - debuts[size_t(page)])}, d::couleur_texte_fenetre,
                       textes::aide_lignes[i]);
    int16_t pied = int16_t(y2 - d::panneau_pied_dy);
    commun::tracer_trait(x0 + 1, pied, x2 - 1, pied, d::couleur_texte_fenetre);
    char texte[kLigneFenetre * 2];
    const char* pied_texte = page + 1 < n ? textes::aide_pied : textes::aide_pied_fin;
    std::snprintf(texte, sizeof texte, pied_texte, page + 1, int(n));
    commun::ecrire({x, int16_t(pied + 7)}, d::couleur_texte_fenetre, texte);
}

void fenetre_fichier::tracer() {
    fenetre2::tracer();
    commun::ecrire(d::dialogue_nom_libelle, d::couleur_texte_fenetre, textes::nom_fichier);
    commun::ecrire(d::dialogue_liste_libelle, d::couleur_texte_fenetre, libelle_liste);
    nom.tracer();
    liste.tracer();
    if (avec_suite) suite.tracer();
    tracer_avis();
    tracer_ligne();
}

void fenetre_fichier::tracer_ligne() {
    if (!lignes_du_catalogue) return;
    CacheMouse();
    setfillstyle(SOLID_FILL, d::couleur_fond_fenetre);
    bar(d::zone_ligne.x1, d::zone_ligne.y1, d::zone_ligne.x2, d::zone_ligne.y2);
    AfficheMouse();
    for (int i = 0; i < kLignesCatalogue; ++i)
        commun::ecrire({d::dialogue_ligne.x, int16_t(d::dialogue_ligne.y + d::interligne * i)},
                       d::couleur_texte_fenetre, ligne[i]);
}

void fenetre_fichier::tracer_nom() {
    nom.tracer();
    tracer_ligne();
}

void fenetre_fichier::mettre_avis(const std::string& l1, const std::string& l2) {
    copie(avis[0], l1.c_str());
    copie(avis[1], l2.c_str());
}

void fenetre_fichier::tracer_avis() {
    CacheMouse();
    setfillstyle(SOLID_FILL, d::couleur_fond_fenetre);
    bar(d::zone_avis.x1, d::zone_avis.y1, d::zone_avis.x2, d::zone_avis.y2);
    AfficheMouse();
    for (int i = 0; i < 2; ++i)
        commun::ecrire({d::dialogue_avis.x, int16_t(d::dialogue_avis.y + d::interligne * i)},
                       d::couleur_avis, avis[i]);
}

// The catalogue's line only for a name that opens the catalogue's file: a
// plain name with nothing of that name in the current folder.
void fenetre_fichier::mettre_saisie(const std::string& s) {
    saisie = s;
    // A name of 35 characters is copied from its 7th on: 29 fit.
    copie(nom.txt, s.c_str() + (s.size() > kNomMontre ? s.size() - kNomMontre : 0));
    if (!lignes_du_catalogue) return;
    bool du_catalogue = NomDeCatalogue(s.c_str()) && !FichierExiste(s.c_str());
    // Converted before the cut, so that an accented letter counts as one column. An empty text
    // still blanks every line, wiping the former name's.
    std::string l = du_catalogue ? EnPage437(LigneDuCatalogue(s.c_str())) : "";
    couper_en_lignes(l, d::colonnes_ligne, ligne, kLignesCatalogue);
}

bool fenetre_fichier::editer_nom() {
    // Length of the head the field does not show, taken before the edit changes nom.txt: 6 for 35
    // characters. The edited text is put back behind that head.
    size_t cache = saisie.size() - std::min(saisie.size(), std::strlen(nom.txt));
    if (!nom.clicgauche()) return false;
    saisie = saisie.substr(0, cache) + nom.txt;
    return true;
}

void fenetre_question::tracer() {
    fenetre2::tracer();
    commun::ecrire(d::question_ligne, d::couleur_texte_fenetre, ligne);
}

void fenetre_message::tracer() {
    fenetre1::tracer();
    for (int i = 0; i < kLignesMessage; ++i)
        commun::ecrire({d::message_ligne.x, int16_t(d::message_ligne.y + d::interligne * i)},
                       d::couleur_texte_fenetre, lignes[i]);
}

void couper_en_lignes(const std::string& s, size_t largeur, char (*lignes)[kLigneFenetre + 1], int n) {
    size_t debut = 0;
    // Every line is written, an empty one once s is used up, so no old text remains.
    for (int i = 0; i < n; ++i) {
        while (debut < s.size() && s[debut] == ' ') ++debut;
        size_t fin = std::min(s.size(), debut + largeur);
        // A cut inside a word goes back to the last blank. Without one past debut the word
        // overfills the line and is cut at the width. "il fait beau" at width 8 gives "il fait",
        // then "beau".
        if (fin < s.size() && s[fin] != ' ') {
            size_t blanc = s.rfind(' ', fin);
            if (blanc != std::string::npos && blanc > debut) fin = blanc;
        }
        copie(lignes[i], s.substr(debut, fin - debut).c_str());
        debut = fin;
    }
}

void fenetre_message::mettre_texte(const std::string& s) {
    couper_en_lignes(s, kLigneFenetre, lignes, kLignesMessage);
}
