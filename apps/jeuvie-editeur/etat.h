// etat: the editor's state: its model, every widget of its screen and
// what the loop keeps from one turn to the next. The loop (editeur), its
// commands and its dialogs all work on it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "courbe_montree.h"
#include "fenetres.h"
#include "regle/dimensions.h"
#include "modele.h"
#include "perso/gui_v2.h"
#include "commun/lecture.h"
#include "commun/poussoir.h"

enum class Mode { normal, aide, ouvrir, sauver, remplacer, message, quitter };
enum class Etape { continuer, fin };

struct Editeur {
    Modele m;
    int16_t curseur;  // the cursor cell, framed in yellow

    radioset vitesses;
    checkbox arret;  // a run stops on an empty grid, as a game does
    button marche, pas, depart, vider, annuler, refaire, hasard, ouvrir, sauver, aide, quitter;
    text graine;
    panneau_touches panneau;
    fenetre_fichier dlg_ouvrir, dlg_sauver;
    fenetre_question dlg_remplacer, dlg_quitter;
    fenetre_message dlg_message;

    Mode mode;
    int16_t focus;             // the open dialog's widget that takes the keys (focus.h)
    bool clavier_graine;       // the keys type into « Graine » (g), until Escape
    bool graine_neuve;         // the next digit typed there replaces what it shows
    char graine_avant[sizeof(text::txt)];  // what it showed at g or at the last Enter: Escape's
    int16_t boutons_avant;
    commun::Poussoir tenu;

    std::string fichier;       // the file opened or saved last, whole as given, "" for none
    FormatMotif format;        // the format a save writes by default
    FormatMotif format_demande;  // the one chosen in the save dialog, while "Remplacer ?" asks
    std::string nom_demande;     // the name typed there, while "Remplacer ?" asks
    std::vector<std::string> catalogue;
    int16_t page;              // the catalogue's ten shown, from 10 * page

    std::function<int64_t()> horloge;  // milliseconds, for the run's delays
    int64_t dernier_pas;               // when the run last stepped
    int16_t montre[kCellules];         // the marks on the screen
    int16_t derniere;                  // the stroke's last cell, -1 for none
    int16_t bouton_trait;              // the button that holds the stroke: 1 left, 2 right
    std::string message;               // the status's last line
    std::string etat_montre[5];        // the status lines as drawn
    CourbeMontree courbe;              // the population's curve as drawn
};

