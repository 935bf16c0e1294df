// fenetres: the toolkit's windows and help panel with the editor's own lines
// (and, for the file dialogs, the name field and the list they hold). Each
// draws its class's picture and then what it holds, so that view, hide and
// the base widget's saved pictures carry it all along.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "perso/gui_v2.h"

constexpr size_t kNomMontre = 29;      // characters of a name the name field shows: its end
constexpr size_t kLigneQuestion = 34;  // characters of a question's line inside its window
constexpr size_t kLigneFenetre = 40;   // characters of a refusal's line inside its window
constexpr int kLignesMessage = 3;      // lines of a refusal
constexpr int kLignesCatalogue = 3;    // lines of a catalogue entry's own words in the open dialog

// s cut into n lines of at most largeur characters (<= kLigneFenetre), each
// taking the words that fit, a word longer than a line cut; the rest dropped.
void couper_en_lignes(const std::string& s, size_t largeur, char (*lignes)[kLigneFenetre + 1], int n);

// The help panel, a page of the keys at a time: as many entries as fit,
// then its foot, which tells the page and how to turn it.
class panneau_touches : public aide {
public:
    void tracer() override;    // the yellow panel, then the page's keys in black, then its foot
    int16_t pages() const;     // at least 1, on the screen as it is now
    void tourner(int16_t n);   // n pages on (back when negative), round the last; redrawn
    int16_t page = 0;          // shown, from 0
};

// Where a page of the help puts its lines of keys. Where texts show in
// pixels, or on rows no taller than the lines' spacing, disposition's lines
// interligne apart. Where the screen shows texts on fewer, taller rows (a
// terminal in half blocks: 25 of 19.2 pixels at 80 x 25), one line a row,
// each in the middle of its row, from the first line's row to the foot's:
// every line has a row of its own, and fewer lines fit a page.
struct PasDeLAide {
    int rangees = 0;            // the screen's rows of text (platform::text_rows()), 0: in pixels
    size_t lignes = 0;          // lines of keys a page, at least 1
    int16_t y(size_t k) const;  // the top of line k's glyphs on the screen
};
PasDeLAide pas_de_l_aide(int rangees);

// Where each page of the help begins in textes::aide_lignes, then its end:
// pages of lignes lines at most, an entry's following lines (two blanks
// first) never the first of a page.
std::vector<size_t> debuts_des_pages(size_t lignes);

// The open and save dialogs: the window with its two buttons, the labels,
// the name field and the combo list (and "Suite" when the list has more).
// The name is kept whole in saisie; the field shows its last kNomMontre
// characters, and an edit in the field changes those. The open dialog shows,
// under the list, what the catalogue's pattern the name opens does (its
// first #C line), and nothing for any other name.
class fenetre_fichier : public fenetre2 {
public:
    void tracer() override;
    void mettre_saisie(const std::string& s);  // the whole name; its end into the field, no redraw
    void tracer_nom();                         // the field, and the catalogue's line with it
    void tracer_ligne();                       // the line's zone, cleared, then its lines
    bool editer_nom();                         // a click on the field runs its edit; true if it did
    void mettre_avis(const std::string& l1, const std::string& l2);  // the warning; no redraw
    void tracer_avis();                        // the warning's zone, cleared, then its lines
    std::string saisie;
    char avis[2][kLigneFenetre + 1];           // the save's warning, "" when none
    bool lignes_du_catalogue = false;          // the open dialog: the line follows the name
    char ligne[kLignesCatalogue][kLigneFenetre + 1] = {};  // the catalogue's line, cut; "" when none
    text nom;
    combolist liste;
    button suite;
    bool avec_suite;
    const char* libelle_liste;
};

// A question (replace, quit) or a refusal: the window, then one line.
class fenetre_question : public fenetre2 {
public:
    void tracer() override;
    char ligne[41];
};

// A refusal: the window, then its text on up to kLignesMessage lines.
class fenetre_message : public fenetre1 {
public:
    void tracer() override;
    void mettre_texte(const std::string& s);  // cut into lines at its blanks; no redraw
    char lignes[kLignesMessage][kLigneFenetre + 1];
};
