// editeur: set-up, the whole screen, and one turn of the main loop with the
// keys of the normal mode.
#include "editeur.h"

#include <chrono>
#include <cstring>

#include "affichage.h"
#include "clavier.h"
#include "commandes.h"
#include "courbe.h"
#include "dessin.h"
#include "dialogues.h"
#include "disposition.h"
#include "panneau.h"
#include "presse_papiers.h"
#include "regle/grille.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "textes.h"
#include "touches_motif.h"
#include "trait.h"

namespace d = disposition;

namespace {

// Plain characters, compared with getch's first code. Those of the two Ctrl lines are the letter's
// rank in the alphabet: Ctrl+O is 15, Ctrl+Z is 26.
constexpr int kEntree = 13, kEchap = 27, kEspace = 32;
constexpr int kCtrlO = 15, kCtrlR = 18, kCtrlS = 19, kCtrlY = 25, kCtrlZ = 26;
// Second codes, read after a 0. They overlap the plain characters: 72 is Up here but 'H' as a
// plain key, 83 is Delete but 'S'. The two sets must stay in separate switches.
constexpr int kHaut = 72, kBas = 80, kGauche = 75, kDroite = 77, kF1 = 59, kF2 = 60, kSuppr = 83;
constexpr int kCtrlC = 3, kCtrlV = 22;  // the clipboard's (presse_papiers.h)

// A steady clock never goes back when the system's time is changed. Its origin is arbitrary, so
// only the difference between two readings means anything.
int64_t maintenant() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void touche_etendue(Editeur& e, int code) {
    switch (code) {
        case kHaut: return deplacer_curseur(e, -1, 0);
        case kBas: return deplacer_curseur(e, 1, 0);
        case kGauche: return deplacer_curseur(e, 0, -1);
        case kDroite: return deplacer_curseur(e, 0, 1);
        case kF1: return aide_ouvrir(e);
        case kF2: return sauver_dialogue(e);
        case kSuppr: return tout_vider(e);
        default: return;
    }
}

void touche_normale(Editeur& e, int code) {
    switch (code) {
        case kEntree: return basculer_marche(e);
        case kEspace: return un_pas(e);
        case kCtrlR: return retour_depart(e);
        case kCtrlZ:
        case 'u': return defaire(e);
        case kCtrlY: return refaire(e);
        case 'x':
        case 'X': return basculer_curseur(e);
        case 'h':
        case 'H': return au_hasard(e);
        case kCtrlO: return ouvrir_dialogue(e);
        case kCtrlS: return sauver(e);
        // The clipboard (presse_papiers.h).
        case kCtrlC:
        case 'c':
        case 'C': return copier(e);
        case kCtrlV: return coller_par_touche(e);
        // While a run is on, Escape only stops it; the question about quitting needs an Escape
        // with no run on.
        case kEchap:
            if (e.m.en_marche()) return arreter(e);
            return quitter_demander(e);
        // The panel's controls (clavier.h).
        case '1':
        case '2':
        case '3':
        // '1' gives 0 and '4' gives 3, an index into the four speeds as the radios are laid out.
        case '4': return choisir_vitesse(e, int16_t(code - '1'));
        case 'v':
        case 'V': return basculer_arret(e);
        case 'g':
        case 'G': return graine_entrer(e);
        default: return;
    }
}

// Reads one key and gives it to a single taker, tried in order: the open dialog, the seed's field,
// the pattern keys, then the two switches above. Only a dialog can end the program from here. Call
// it once kbhit has reported a key, since getch waits for one.
Etape touche(Editeur& e) {
    int code = getch();
    bool etendue = code == 0;
    // The second code must be read even for a key that nothing answers. Left in the queue, it
    // would pass for a plain key on the next turn: Up is 0 then 72, and 72 alone is 'H', which
    // fills the grid at random.
    if (etendue) code = getch();
    if (e.mode != Mode::normal) return dialogue_touche(e, code, etendue);
    if (e.clavier_graine) graine_touche(e, code, etendue);  // the seed's field takes every key
    else if (touche_motif(e, code, etendue)) return Etape::continuer;  // r, f, F, Shift+arrows
    else if (etendue) touche_etendue(e, code);
    else touche_normale(e, code);
    return Etape::continuer;
}

// The window's close asks as Escape does, whatever is open; a second close
// while it asks ends.
Etape fermeture(Editeur& e) {
    if (e.mode == Mode::quitter) return Etape::fin;
    // The seed's field gives the keys back and the open dialog is put away before the question
    // comes up, so that quitter_demander starts from the normal mode.
    graine_quitter(e);
    if (e.mode != Mode::normal) dialogue_fermer(e);
    quitter_demander(e);
    return Etape::continuer;
}

// The action comes with the release, not the press, and only when poussoir_suivre answers dessus.
// The button is noted before the call, so panneau_agir gets it whatever the call leaves in e.tenu.
void suivre_bouton(Editeur& e, const commun::Lecture& l) {
    button* b = e.tenu.bt;
    if (commun::poussoir_suivre(e.tenu, l) == commun::Relache::dessus) panneau_agir(e, *b);
}

// The order is the rule: a held button, then a stroke under way, takes the whole turn, so no new
// press is looked at until it ends. A press goes to the grid first, and to the panel only if the
// grid declines it and the left button made it.
void pas_normal(Editeur& e, const commun::Lecture& l) {
    if (e.tenu.bt != nullptr) return suivre_bouton(e, l);
    if (e.m.trait_en_cours()) return grille_suivre(e, l);
    if (!l.appui_gauche && !l.appui_droit) return;
    graine_quitter(e);  // a press takes the keys back from « Graine »
    if (grille_appui(e, l)) return;
    if (l.appui_gauche) panneau_clic(e);
}

void libelle(d::Point p, const char* texte) {
    commun::ecrire(p, d::couleur_libelle, texte);
}

void tracer_panneau(Editeur& e) {
    commun::ecrire(d::section_vitesse, d::couleur_section, textes::vitesse);
    e.vitesses.tracer();
    // Labels are placed from the radio's centre: the first, centred at 493, 44, has its label at
    // 506, 41.
    for (int i = 0; i < kVitesses; ++i)
        libelle({int16_t(d::radios_x[i] + d::libelle_dx), int16_t(d::radios_y[i] + d::libelle_dy)},
                textes::vitesses[i]);
    commun::ecrire(d::section_commandes, d::couleur_section, textes::commandes);
    // A button added to Editeur needs a place in this list to be drawn, and a row in init_boutons
    // to be set up.
    for (button* b : {&e.marche, &e.pas, &e.depart, &e.vider, &e.annuler, &e.refaire, &e.hasard,
                      &e.ouvrir, &e.sauver, &e.aide, &e.quitter})
        b->tracer();
    commun::ecrire(d::section_graine, d::couleur_libelle, textes::graine);
    e.graine.tracer();
    e.arret.tracer();
    libelle({int16_t(d::arret.x + d::case_libelle_dx), int16_t(d::arret.y + d::case_libelle_dy)},
            textes::arret);
    commun::ecrire(d::section_fichiers, d::couleur_section, textes::fichiers);
}

void init_boutons(Editeur& e) {
    struct B {
        button* b;
        d::Point p;
        const char* libelle;
    };
    const B boutons[] = {
        {&e.marche, d::marche, textes::marche},    {&e.pas, d::pas, textes::pas},
        {&e.depart, d::depart, textes::depart},    {&e.vider, d::vider, textes::vider},
        {&e.annuler, d::annuler, textes::annuler}, {&e.refaire, d::refaire, textes::refaire},
        {&e.hasard, d::hasard, textes::hasard},    {&e.ouvrir, d::ouvrir, textes::ouvrir},
        {&e.sauver, d::sauver, textes::sauver},    {&e.aide, d::aide, textes::aide},
        {&e.quitter, d::quitter, textes::quitter},
    };
    for (const B& b : boutons) b.b->init(b.p.x, b.p.y, b.libelle, 0, 1);
}

// Sets up every dialog and the help panel with empty texts. The open and save dialogs share one
// rectangle and the same field places; they differ in their titles, their accept button and what
// their list holds.
void init_dialogues(Editeur& e) {
    const d::Rect& r = d::dialogue;
    e.dlg_ouvrir.init(textes::ouvrir_titre, textes::ouvrir, textes::abandonner, r.x1, r.y1, r.x2, r.y2);
    e.dlg_sauver.init(textes::sauver_titre, textes::enregistrer, textes::abandonner, r.x1, r.y1, r.x2,
                      r.y2);
    for (fenetre_fichier* f : {&e.dlg_ouvrir, &e.dlg_sauver}) {
        f->nom.init(d::dialogue_nom.x, d::dialogue_nom.y, "XXXXXXXXXXXXXXXXXXXXXXXXXXXXX", "", 0, 1);
        f->mettre_saisie("");
        f->suite.init(d::dialogue_suite.x, d::dialogue_suite.y, textes::suite, 0, 1);
        f->avec_suite = false;
        f->mettre_avis("", "");
    }
    e.dlg_ouvrir.libelle_liste = textes::catalogue;
    e.dlg_ouvrir.lignes_du_catalogue = true;
    e.dlg_sauver.libelle_liste = textes::format;
    const d::Rect& q = d::question;
    e.dlg_remplacer.init(textes::remplacer_titre, textes::oui, textes::non, q.x1, q.y1, q.x2, q.y2);
    e.dlg_quitter.init(textes::quitter_titre, textes::oui, textes::non, q.x1, q.y1, q.x2, q.y2);
    // Both questions start as empty strings, so their text is a valid one before either is first
    // asked.
    e.dlg_remplacer.ligne[0] = e.dlg_quitter.ligne[0] = '\0';
    const d::Rect& m = d::message;
    e.dlg_message.init(textes::refus_ouvrir, textes::ok, m.x1, m.y1, m.x2, m.y2);
    e.dlg_message.mettre_texte("");
    e.panneau.init(textes::aide_titre, d::panneau.x, d::panneau.y, d::panneau_l, d::panneau_h, 1);
}

}  // namespace

// Must run before editeur_tracer and editeur_pas, which read the modes, marks and pointers set
// here. It gives every field of the loop its idle value.
void editeur_init(Editeur& e) {
    e.m.init();
    e.curseur = kCentre;
    e.vitesses.init(d::radios_x, d::radios_y, kVitesses, 0, 1);
    e.arret.init(d::arret.x, d::arret.y, 1, 1);
    init_boutons(e);
    e.graine.init(d::graine.x, d::graine.y, d::masque_graine, "", 0, 1);
    init_dialogues(e);
    e.mode = Mode::normal;
    e.focus = -1;
    e.clavier_graine = e.graine_neuve = false;
    e.graine_avant[0] = '\0';
    e.boutons_avant = 0;
    // No button held: pas_normal tests this pointer first on each turn.
    e.tenu = commun::Poussoir{nullptr};
    e.fichier.clear();
    e.nom_demande.clear();
    e.format = e.format_demande = FormatMotif::Jeuvie;
    e.catalogue.clear();
    e.page = 0;
    // A caller that wants its own clock must set it after this call, which overwrites it.
    e.horloge = maintenant;
    e.dernier_pas = 0;
    InitGrille(e.montre);
    // -1 because 0 is a real cell.
    e.derniere = -1;
    e.message.clear();
    for (std::string& s : e.etat_montre) s = '\x01';  // nothing shown yet: every line is drawn
    courbe_oublier(e);
}

void editeur_tracer(Editeur& e) {
    commun::ecrire(d::titre, d::couleur_titre, textes::titre);
    commun::tracer_trait(0, d::trait_titre_y, 639, d::trait_titre_y, d::couleur_trait);
    tracer_lignes();
    for (int16_t c = 0; c < kCellules; ++c) tracer_cellule(c, e.m.cellule(c));
    // The cells have just been drawn from the model, so the record of what the screen shows is
    // made equal to it. The copy takes kCellules marks, which the model's grid must hold.
    std::memcpy(e.montre, e.m.grille(), sizeof e.montre);
    // After the cells, so that none of them is drawn over the frame.
    tracer_curseur(e.curseur, true);
    tracer_panneau(e);
    commun::tracer_trait(0, d::trait_etat_y, 639, d::trait_etat_y, d::couleur_trait);
    // The lines must count as not drawn again, or rafraichir could take the old record for what is
    // on the screen.
    for (std::string& s : e.etat_montre) s = '\x01';
    courbe_oublier(e);
    rafraichir(e);
}

Etape editeur_pas(Editeur& e) {
    commun::Lecture l = commun::lire_souris(e.boutons_avant);
    if (e.mode == Mode::normal) pas_normal(e, l);
    else if (dialogue_pas(e, l) == Etape::fin) return Etape::fin;
    // The mode is tested afresh because the mouse may just have changed it: a click that opens a
    // dialog keeps the run from stepping this turn, and one that closes it lets the run go on at
    // once.
    if (e.mode == Mode::normal) avancer_marche(e);
    // The turn's wait: kbhit sleeps until an event comes, a frame at most.
    if (kbhit() && touche(e) == Etape::fin) return Etape::fin;
    coller_arrives(e);  // the pastes that came meanwhile (presse_papiers.h)
    if (platform::take_window_close()) return fermeture(e);
    return Etape::continuer;
}

bool editeur_ouvrir(Editeur& e, const char* nom) { return ouvrir_fichier(e, nom); }

// Goes over every window, open or not, after the two lists that report themselves active. The
// casts give the different types the one pointer type that the loop's list needs.
void editeur_liberer(Editeur& e) {
    if (e.dlg_ouvrir.liste.obtenir_actif() == 1) e.dlg_ouvrir.liste.actif();
    if (e.dlg_sauver.liste.obtenir_actif() == 1) e.dlg_sauver.liste.actif();
    for (objet* o : {static_cast<objet*>(&e.panneau), static_cast<objet*>(&e.dlg_ouvrir),
                     static_cast<objet*>(&e.dlg_sauver), static_cast<objet*>(&e.dlg_remplacer),
                     static_cast<objet*>(&e.dlg_quitter), static_cast<objet*>(&e.dlg_message)}) {
        o->effacer();
        o->maj();
    }
}
