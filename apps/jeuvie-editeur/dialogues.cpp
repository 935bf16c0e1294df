// dialogues: the help panel, the open and save dialogs, the question before
// a file is replaced, the question before quitting, and the refusal of a
// file. While one is open only its widgets answer the mouse, and the keys
// are its own: in a file dialog printable characters type the name (of any
// length the system takes, its end shown), Backspace takes the last one off,
// Enter acts, Escape closes. A name is kept whole from where it was given
// (typed, the catalogue's list, the file opened) to the file it names.
#include "dialogues.h"

#include <cstring>

#include "affichage.h"
#include "disposition.h"
#include "fichiers.h"
#include "perso/gui_v2/copie.h"
#include "commun/poussoir.h"
#include "textes.h"

namespace d = disposition;

namespace {

constexpr int kEntree = 13, kEchap = 27, kRetour = 8;
constexpr int16_t kParPage = 10;
constexpr size_t kColonnesEtat = 79;  // characters of a status line, written from x = 8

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
}

void cacher(Editeur& e, Mode m) {
    objet& f = fenetre_de(e, m);
    f.hide();
    f.maj();
}

// The catalogue's ten names of the page into the open dialog's list.
void page_catalogue(Editeur& e) {
    char noms[kParPage][20] = {};
    int16_t n = 0;
    for (size_t i = size_t(e.page) * kParPage; i < e.catalogue.size() && n < kParPage; ++i, ++n)
        copie(noms[n], e.catalogue[i].c_str());
    e.dlg_ouvrir.liste.init(noms, n, d::dialogue_liste.x, d::dialogue_liste.y, "", 0, 1);
    e.dlg_ouvrir.avec_suite = e.catalogue.size() > size_t(kParPage);
}

void formats(Editeur& e) {
    char noms[kFormats][20] = {};
    for (int16_t i = 0; i < kFormats; ++i) copie(noms[i], NomFormat(FormatNumero(i)));
    e.dlg_sauver.liste.init(noms, kFormats, d::dialogue_liste.x, d::dialogue_liste.y,
                            NomFormat(e.format), 0, 1);
}

fenetre_fichier* dialogue_fichier(Editeur& e) {
    if (e.mode == Mode::ouvrir) return &e.dlg_ouvrir;
    if (e.mode == Mode::sauver) return &e.dlg_sauver;
    return nullptr;
}

FormatMotif format_choisi(Editeur& e) {
    char choix[20];
    e.dlg_sauver.liste.obtenir_choix(choix);
    for (int16_t i = 0; i < kFormats; ++i)
        if (std::strcmp(choix, NomFormat(FormatNumero(i))) == 0) return FormatNumero(i);
    return e.format;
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

Etape relacher(Editeur& e, button& b) {
    fenetre_fichier* f = dialogue_fichier(e);
    if (f && &b == &f->suite) {
        e.page = int16_t((e.page + 1) * kParPage < int(e.catalogue.size()) ? e.page + 1 : 0);
        page_catalogue(e);
        f->liste.tracer();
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
    if (pos == 0 || &f != &e.dlg_ouvrir) return;
    size_t i = size_t(e.page) * kParPage + size_t(pos - 1);
    if (i >= e.catalogue.size()) return;
    f.mettre_saisie(e.catalogue[i]);
    f.nom.tracer();
}

void fichier_clic(Editeur& e, fenetre_fichier& f) {
    if (f.liste.obtenir_actif() == 1) return liste_clic_ouverte(e, f);
    if (f.liste.objet::clicgauche()) return f.liste.actif();
    if (f.editer_nom()) return f.nom.tracer();
    if (f.avec_suite && commun::poussoir_saisir(e.tenu, f.suite)) return;
    if (!commun::poussoir_saisir(e.tenu, f.bt1)) commun::poussoir_saisir(e.tenu, f.bt2);
}

void saisir(Editeur& e) {
    if (fenetre_fichier* f = dialogue_fichier(e)) return fichier_clic(e, *f);
    if (e.mode == Mode::aide) return dialogue_fermer(e);  // a click anywhere puts the panel away
    if (e.mode == Mode::message) {
        commun::poussoir_saisir(e.tenu, e.dlg_message.bt1);
        return;
    }
    fenetre2& q = e.mode == Mode::remplacer ? e.dlg_remplacer : e.dlg_quitter;
    if (!commun::poussoir_saisir(e.tenu, q.bt1)) commun::poussoir_saisir(e.tenu, q.bt2);
}

void taper(fenetre_fichier& f, int code) {
    std::string s = f.saisie;
    if (code == kRetour && !s.empty()) s.pop_back();
    else if (code > ' ' && code < 127 && s.size() < size_t(kNomMax)) s += char(code);
    else return;
    f.mettre_saisie(s);
    f.nom.tracer();
}

void dialogue_fichier_ouvrir(Editeur& e, Mode m, fenetre_fichier& f) {
    f.mettre_saisie(e.fichier);
    montrer(e, m);
}

}  // namespace

void aide_ouvrir(Editeur& e) { montrer(e, Mode::aide); }

void ouvrir_dialogue(Editeur& e) {
    e.catalogue = NomsDuCatalogue();
    e.page = 0;
    page_catalogue(e);
    dialogue_fichier_ouvrir(e, Mode::ouvrir, e.dlg_ouvrir);
}

void sauver_dialogue(Editeur& e) {
    formats(e);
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
    if (e.mode == Mode::aide) {
        dialogue_fermer(e);  // any key puts the help panel away
        return Etape::continuer;
    }
    if (etendue) return Etape::continuer;
    if (code == kEchap) {
        dialogue_fermer(e);
        return Etape::continuer;
    }
    if (code == kEntree) return valider(e);
    if (fenetre_fichier* f = dialogue_fichier(e)) taper(*f, code);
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
    e.format = o.format;
    dire_fichier(e, textes::ouvert, nom);
    rafraichir(e);
    return true;
}
