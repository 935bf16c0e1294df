// dialogues: the help panel, the open and save dialogs, the question before
// a file is replaced, the question before quitting, and the refusal of a
// file. While one is open only its widgets answer the mouse, and the keys
// are its own: in a file dialog printable characters type the name (of any
// length the system takes, its end shown), Backspace takes the last one off;
// Tab and Shift+Tab move the focus (focus.h), Up and Down choose in the list,
// Enter presses the button that has the focus or else acts, Escape closes.
// A name is kept whole from where it was given (typed, the catalogue's list,
// the file opened) to the file it names. The save's format follows the name
// as it is typed (its extension's, else the game's); another one chosen in
// the list is saved, and the dialog says that the name announces another.
// The help panel turns its pages with Tab, Shift+Tab, the arrows, Page Up and
// Page Down, and with a click on it; any other key or click puts it away.
#include "dialogues.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "affichage.h"
#include "disposition.h"
#include "fichiers.h"
#include "focus.h"
#include "perso/gui_v2/copie.h"
#include "perso/mouse_v2.h"
#include "commun/poussoir.h"
#include "textes.h"

namespace d = disposition;

namespace {

constexpr int kEntree = 13, kEchap = 27, kRetour = 8, kTab = 9;
constexpr int kMajTab = 15, kHaut = 72, kBas = 80, kGauche = 75, kDroite = 77;  // extended
constexpr int kPageHaut = 73, kPageBas = 81;
constexpr int16_t kParPage = 10;
constexpr size_t kColonnesEtat = 79;  // characters of a status line, written from x = 8

// Mode::normal would also fall to the message window, so dialogue_fermer tests the mode before it
// calls cacher.
objet& fenetre_de(Editeur& e, Mode m) {
    switch (m) {
        case Mode::aide: return e.panneau;
        case Mode::ouvrir: return e.dlg_ouvrir;
        case Mode::sauver: return e.dlg_sauver;
        case Mode::remplacer: return e.dlg_remplacer;
        case Mode::quitter: return e.dlg_quitter;
        default: return e.dlg_message;
    }
}

// Shown afresh each time: maj drops the picture hide kept, so that view
// draws the window again with what it holds now.
void montrer(Editeur& e, Mode m) {
    commun::poussoir_lacher(e.tenu);
    e.m.mettre_marche(false);
    rafraichir(e);
    e.mode = m;
    fenetre_de(e, m).view();
    focus_premier(e);
}

void cacher(Editeur& e, Mode m) {
    focus_perdre(e);
    objet& f = fenetre_de(e, m);
    f.hide();
    f.maj();
}

// The catalogue's ten names of the page into the open dialog's list.
void page_catalogue(Editeur& e) {
    char noms[kParPage][20] = {};
    int16_t n = 0;
    // With 23 names, page 2 starts at index 20 and stops at the end of the catalogue with n at 3.
    for (size_t i = size_t(e.page) * kParPage; i < e.catalogue.size() && n < kParPage; ++i, ++n)
        copie(noms[n], e.catalogue[i].c_str());
    e.dlg_ouvrir.liste.init(noms, n, d::dialogue_liste.x, d::dialogue_liste.y, "", 0, 1);
    e.dlg_ouvrir.avec_suite = e.catalogue.size() > size_t(kParPage);
}

// The format a save under nom writes unless the list says otherwise: for
// the name the file was opened or saved under, the format it has; else the
// one its extension says, else the game's.
FormatMotif format_pour(const Editeur& e, const std::string& nom) {
    if (!e.fichier.empty() && nom == e.fichier) return e.format;
    return FormatDuNom(nom).value_or(FormatMotif::Jeuvie);
}

void formats(Editeur& e, FormatMotif choix) {
    char noms[kFormats][20] = {};
    for (int16_t i = 0; i < kFormats; ++i) copie(noms[i], NomFormat(FormatNumero(i)));
    e.dlg_sauver.liste.init(noms, kFormats, d::dialogue_liste.x, d::dialogue_liste.y,
                            NomFormat(choix), 0, 1);
}

void tracer_liste(fenetre_fichier& f) {
    CacheMouse();
    f.liste.tracer();
    AfficheMouse();
}

fenetre_fichier* dialogue_fichier(Editeur& e) {
    if (e.mode == Mode::ouvrir) return &e.dlg_ouvrir;
    if (e.mode == Mode::sauver) return &e.dlg_sauver;
    return nullptr;
}

// The list gives back only a label, so it is matched against the format names; if none matches,
// the current format stays.
FormatMotif format_choisi(Editeur& e) {
    char choix[20];
    e.dlg_sauver.liste.obtenir_choix(choix);
    for (int16_t i = 0; i < kFormats; ++i)
        if (std::strcmp(choix, NomFormat(FormatNumero(i))) == 0) return FormatNumero(i);
    return e.format;
}

// The save dialog's warning, when the format chosen is not the one the
// name's extension says; no redraw.
void mettre_avis(Editeur& e) {
    std::optional<FormatMotif> dit = FormatDuNom(e.dlg_sauver.saisie);
    FormatMotif choisi = format_choisi(e);
    if (!dit || *dit == choisi) return e.dlg_sauver.mettre_avis("", "");
    e.dlg_sauver.mettre_avis(std::string(textes::avis_nom) + NomFormat(*dit) + ",",
                             std::string(textes::avis_choix) + NomFormat(choisi));
}

// The save list's choice, drawn, and the warning it calls for.
void choisir_format(Editeur& e, FormatMotif f) {
    e.dlg_sauver.liste.mettre_choix(NomFormat(f));
    tracer_liste(e.dlg_sauver);
    mettre_avis(e);
    e.dlg_sauver.tracer_avis();
}

// "Enregistré : nom" or "Ouvert : nom" on the status's line, the name's end if need be.
void dire_fichier(Editeur& e, const char* quoi, const std::string& nom) {
    dire(e, quoi + fin_du_nom(nom, kColonnesEtat - std::strlen(quoi)));
}

// nom is a copy: it may be e.fichier itself, which a save sets.
void enregistrer(Editeur& e, std::string nom, FormatMotif format) {
    std::string pourquoi = EnregistrerFichier(nom.c_str(), e.m.grille(), format);
    if (!pourquoi.empty()) return refuser(e, textes::refus_sauver, pourquoi);
    e.fichier = nom;
    e.format = format;
    e.m.enregistre();
    dire_fichier(e, textes::enregistre, nom);
    rafraichir(e);
}

// The save dialog's Enter: asks first when something of that name is there.
void valider_sauver(Editeur& e) {
    std::string nom = e.dlg_sauver.saisie;
    FormatMotif f = format_choisi(e);
    if (!nom.empty() && FichierExiste(nom.c_str())) {
        e.format_demande = f;
        e.nom_demande = nom;
        cacher(e, Mode::sauver);
        copie(e.dlg_remplacer.ligne, fin_du_nom(nom, kLigneQuestion).c_str());
        montrer(e, Mode::remplacer);
        return;
    }
    cacher(e, Mode::sauver);
    e.mode = Mode::normal;
    enregistrer(e, nom, f);
}

void valider_ouvrir(Editeur& e) {
    std::string nom = e.dlg_ouvrir.saisie;
    cacher(e, Mode::ouvrir);
    e.mode = Mode::normal;
    ouvrir_fichier(e, nom.c_str());
}

Etape valider(Editeur& e) {
    switch (e.mode) {
        case Mode::ouvrir: valider_ouvrir(e); break;
        case Mode::sauver: valider_sauver(e); break;
        case Mode::remplacer:
            dialogue_fermer(e);
            enregistrer(e, e.nom_demande, e.format_demande);
            break;
        case Mode::quitter: return Etape::fin;
        default: dialogue_fermer(e); break;
    }
    return Etape::continuer;
}

void page_suivante(Editeur& e) {
    e.page = int16_t((e.page + 1) * kParPage < int(e.catalogue.size()) ? e.page + 1 : 0);
    page_catalogue(e);
    tracer_liste(e.dlg_ouvrir);
}

Etape relacher(Editeur& e, button& b) {
    fenetre_fichier* f = dialogue_fichier(e);
    if (f && &b == &f->suite) {
        page_suivante(e);
        return Etape::continuer;
    }
    bool oui = (f && &b == &f->bt1) || &b == &e.dlg_remplacer.bt1 || &b == &e.dlg_quitter.bt1 ||
               &b == &e.dlg_message.bt1;
    if (oui) return valider(e);
    dialogue_fermer(e);
    return Etape::continuer;
}

// A press while the combo list is open: an entry chooses, anything else
// closes. The list keeps a cut name (the toolkit's 19 characters): the name
// is the catalogue's own, by its place.
void liste_clic_ouverte(Editeur& e, fenetre_fichier& f) {
    int16_t pos = f.liste.clicgauche();
    if (f.liste.obtenir_actif() == 1) f.liste.actif();
    if (pos == 0) return;
    if (&f == &e.dlg_sauver) {
        mettre_avis(e);
        return f.tracer_avis();
    }
    size_t i = size_t(e.page) * kParPage + size_t(pos - 1);
    if (i >= e.catalogue.size()) return;
    f.mettre_saisie(e.catalogue[i]);
    f.tracer_nom();
}

void fichier_clic(Editeur& e, fenetre_fichier& f) {
    if (f.liste.obtenir_actif() == 1) return liste_clic_ouverte(e, f);
    if (f.liste.objet::clicgauche()) return f.liste.actif();
    if (f.editer_nom()) {
        f.mettre_saisie(f.saisie);
        f.tracer_nom();
        if (&f == &e.dlg_sauver) choisir_format(e, format_pour(e, f.saisie));
        return;
    }
    if (f.avec_suite && commun::poussoir_saisir(e.tenu, f.suite)) return;
    if (!commun::poussoir_saisir(e.tenu, f.bt1)) commun::poussoir_saisir(e.tenu, f.bt2);
}

// A click on the help panel turns to its next page; on its last page, or
// anywhere else, it puts the panel away.
void aide_clic(Editeur& e) {
    if (e.panneau.curseur() == 1 && e.panneau.page + 1 < e.panneau.pages())
        return e.panneau.tourner(1);
    dialogue_fermer(e);
}

void saisir(Editeur& e) {
    if (fenetre_fichier* f = dialogue_fichier(e)) return fichier_clic(e, *f);
    if (e.mode == Mode::aide) return aide_clic(e);
    if (e.mode == Mode::message) {
        commun::poussoir_saisir(e.tenu, e.dlg_message.bt1);
        return;
    }
    fenetre2& q = e.mode == Mode::remplacer ? e.dlg_remplacer : e.dlg_quitter;
    if (!commun::poussoir_saisir(e.tenu, q.bt1)) commun::poussoir_saisir(e.tenu, q.bt2);
}

// A character or Backspace edits the name, which takes the focus; in the
// save dialog the format follows. False for any other key.
bool taper(Editeur& e, fenetre_fichier& f, int code) {
    std::string s = f.saisie;
    if (code == kRetour && !s.empty()) s.pop_back();
    else if (code > ' ' && code < 127 && s.size() < size_t(kNomMax)) s += char(code);
    else return false;
    if (objet_focus(e) != &f.nom) focus_donner(e, 0);
    f.mettre_saisie(s);
    f.tracer_nom();
    if (&f == &e.dlg_sauver) choisir_format(e, format_pour(e, s));
    return true;
}

// Up and Down in the catalogue: the entry before or after the name's (the
// page's first when the name is none of them), the list turning its pages;
// the name follows, as after a click on the entry.
void catalogue_choisir(Editeur& e, int sens) {
    if (e.catalogue.empty()) return;
    auto trouve = std::find(e.catalogue.begin(), e.catalogue.end(), e.dlg_ouvrir.saisie);
    long n = long(e.catalogue.size());
    long i = std::min<long>(long(e.page) * kParPage, n - 1);
    if (trouve != e.catalogue.end()) i = std::clamp<long>(trouve - e.catalogue.begin() + sens, 0, n - 1);
    if (i / kParPage != e.page) {
        e.page = int16_t(i / kParPage);
        page_catalogue(e);
    }
    e.dlg_ouvrir.liste.mettre_choix(e.catalogue[size_t(i)].c_str());
    tracer_liste(e.dlg_ouvrir);
    e.dlg_ouvrir.mettre_saisie(e.catalogue[size_t(i)]);
    e.dlg_ouvrir.tracer_nom();
}

// Up and Down in the save dialog's formats, the list's order, no wrap.
void format_choisir(Editeur& e, int sens) {
    choisir_format(e, FormatNumero(int16_t(NumeroFormat(format_choisi(e)) + sens)));
}

void fleche(Editeur& e, int sens) {
    if (e.mode != Mode::ouvrir && e.mode != Mode::sauver) return;
    focus_donner(e, 1);  // the list's place in both file dialogs
    if (e.mode == Mode::ouvrir) catalogue_choisir(e, sens);
    else format_choisir(e, sens);
}

void dialogue_etendue(Editeur& e, int code) {
    if (code == kMajTab) return focus_deplacer(e, -1);
    if (code == kHaut) return fleche(e, -1);
    if (code == kBas) return fleche(e, 1);
}

// Enter: the button that has the focus, as its click; else the dialog's act.
Etape entree(Editeur& e) {
    if (button* b = dynamic_cast<button*>(objet_focus(e))) return relacher(e, *b);
    return valider(e);
}

Etape aide_touche(Editeur& e, int code, bool etendue) {
    int sens = 0;
    if (!etendue && code == kTab) sens = 1;
    if (etendue && (code == kBas || code == kDroite || code == kPageBas)) sens = 1;
    if (etendue && (code == kMajTab || code == kHaut || code == kGauche || code == kPageHaut))
        sens = -1;
    if (sens == 0) dialogue_fermer(e);  // any other key puts the panel away
    else e.panneau.tourner(int16_t(sens));
    return Etape::continuer;
}

void dialogue_fichier_ouvrir(Editeur& e, Mode m, fenetre_fichier& f) {
    f.mettre_saisie(e.fichier);
    montrer(e, m);
}

}  // namespace

void aide_ouvrir(Editeur& e) {
    e.panneau.page = 0;
    montrer(e, Mode::aide);
}

void ouvrir_dialogue(Editeur& e) {
    e.catalogue = NomsDuCatalogue();
    e.page = 0;
    page_catalogue(e);
    dialogue_fichier_ouvrir(e, Mode::ouvrir, e.dlg_ouvrir);
}

void sauver_dialogue(Editeur& e) {
    formats(e, format_pour(e, e.fichier));
    e.dlg_sauver.mettre_saisie(e.fichier);
    mettre_avis(e);
    dialogue_fichier_ouvrir(e, Mode::sauver, e.dlg_sauver);
}

void sauver(Editeur& e) {
    if (e.fichier.empty()) return sauver_dialogue(e);
    e.m.mettre_marche(false);
    enregistrer(e, e.fichier, e.format);
}

void quitter_demander(Editeur& e) {
    copie(e.dlg_quitter.ligne, e.m.modifie() ? textes::non_enregistre : textes::rien_a_perdre);
    montrer(e, Mode::quitter);
}

void refuser(Editeur& e, const char* titre, const std::string& pourquoi) {
    if (e.mode != Mode::normal) dialogue_fermer(e);
    e.dlg_message.mettre_libelle(titre);
    e.dlg_message.mettre_texte(pourquoi);
    montrer(e, Mode::message);
}

Etape dialogue_pas(Editeur& e, const commun::Lecture& l) {
    if (e.tenu.bt != nullptr) {
        button* b = e.tenu.bt;
        if (commun::poussoir_suivre(e.tenu, l) != commun::Relache::dessus) return Etape::continuer;
        return relacher(e, *b);
    }
    if (l.appui_gauche) saisir(e);
    return Etape::continuer;
}

Etape dialogue_touche(Editeur& e, int code, bool etendue) {
    if (e.mode == Mode::aide) return aide_touche(e, code, etendue);
    fenetre_fichier* f = dialogue_fichier(e);
    // A key's drawing may fall where a list's box is open: the box closes first.
    if (f && f->liste.obtenir_actif() == 1) f->liste.actif();
    if (etendue) {
        dialogue_etendue(e, code);
        return Etape::continuer;
    }
    if (code == kEchap) {
        dialogue_fermer(e);
        return Etape::continuer;
    }
    if (code == kTab) {
        focus_deplacer(e, 1);
        return Etape::continuer;
    }
    if (code == kEntree) return entree(e);
    if (code == ' ') {
        if (button* b = dynamic_cast<button*>(objet_focus(e))) return relacher(e, *b);
        return Etape::continuer;
    }
    if (f) taper(e, *f, code);
    if (e.mode == Mode::remplacer || e.mode == Mode::quitter) {
        if (code == 'o' || code == 'O') return valider(e);
        if (code == 'n' || code == 'N') dialogue_fermer(e);
    }
    return Etape::continuer;
}

void dialogue_fermer(Editeur& e) {
    commun::poussoir_lacher(e.tenu);
    if (fenetre_fichier* f = dialogue_fichier(e))
        if (f->liste.obtenir_actif() == 1) f->liste.actif();
    if (e.mode != Mode::normal) cacher(e, e.mode);
    e.mode = Mode::normal;
}

bool ouvrir_fichier(Editeur& e, const char* nom) {
    Ouverture o = OuvrirFichier(nom);
    if (!o.ok) {
        refuser(e, textes::refus_ouvrir, o.pourquoi);
        return false;
    }
    e.m.remplacer(o.grille);
    e.m.enregistre();
    e.fichier = nom;
    // Ctrl+S writes what the name says, whatever the file held.
    e.format = FormatDuNom(nom).value_or(o.format);
    dire_fichier(e, textes::ouvert, nom);
    rafraichir(e);
    return true;
}
