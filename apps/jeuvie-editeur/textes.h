// textes: every text the editor shows, in French and in code page 437 (the
// font's accented letters: 0x82 e acute, 0x85 a grave, 0x88 e circumflex,
// 0x8A e grave, 0x90 capital E acute). Each escape stands in a literal of its
// own so that a following letter a-f is never read as a hex digit. Each is
// marked for the catalogue and read in the user's language (commun/texte.h).
#pragma once

#include "commun/texte.h"

namespace textes {

using commun::Texte;

inline constexpr Texte titre{N_437("\x90" "diteur du jeu de la vie")};

// Refusals of a file, in the dialog that says why.
inline constexpr Texte sans_nom{N_437("Aucun nom de fichier")};
inline constexpr Texte introuvable{N_437("Fichier introuvable")};
inline constexpr Texte illisible{N_437("Fichier illisible")};
inline constexpr Texte dossier{N_437("C'est un dossier")};
inline constexpr Texte tube{N_437("Un tube n'est jamais lu ni \x82" "crit")};
inline constexpr Texte nom_trop_long{N_437("Nom trop long")};
// Bad data, with the reader's place (", ligne L, colonne C") and fault.
inline constexpr Texte non_valide{N_437("Donn\x82" "e non valide%s : %s")};
// Why a save failed, from the system's answer; the last one is followed by
// the system's own words when it is none of the others.
inline constexpr Texte disque_plein{N_437("Disque plein")};
inline constexpr Texte disque_protege{N_437("Disque en lecture seule")};
inline constexpr Texte dossier_introuvable{N_437("Dossier introuvable")};
inline constexpr Texte dossier_protege{N_437("Dossier prot\x82" "g\x82" " en \x82" "criture")};
inline constexpr Texte fichier_protege{N_437("Fichier prot\x82" "g\x82" " en \x82" "criture")};
inline constexpr Texte sauvegarde_impossible{N_437("Sauvegarde impossible")};

// The panel.
inline constexpr Texte vitesse{N_437("Vitesse")};
inline constexpr Texte vitesses[4] = {N_437("2,2 s (le jeu)"), N_437("0,5 s"), N_437("0,1 s"), N_437("maximale")};
inline constexpr Texte commandes{N_437("Commandes")};
inline constexpr Texte marche{N_437("Marche")};
inline constexpr Texte pas{N_437("Pas")};
inline constexpr Texte depart{N_437("D\x82" "part")};
inline constexpr Texte vider{N_437("Vider")};
inline constexpr Texte annuler{N_437("Annuler")};
// The dialogs' cancel button: the same French, another English.
inline constexpr Texte abandonner{"Annuler", N_437("Annuler (bouton d'un dialogue)")};
inline constexpr Texte refaire{N_437("Refaire")};
inline constexpr Texte hasard{N_437("Hasard")};
inline constexpr Texte graine{N_437("Graine")};
inline constexpr Texte arret{N_437("Arr\x88" "t si vide")};
inline constexpr Texte fichiers{N_437("Fichiers")};
inline constexpr Texte ouvrir{N_437("Ouvrir")};
inline constexpr Texte sauver{N_437("Sauver")};
inline constexpr Texte aide{N_437("Aide")};
inline constexpr Texte quitter{N_437("Quitter")};

// The status.
inline constexpr Texte generation{N_437("G\x82" "n\x82" "ration ")};
inline constexpr Texte population{N_437("   population ")};
inline constexpr Texte en_marche{N_437("   en marche")};
inline constexpr Texte arrete{N_437("   arr\x88" "t\x82")};
inline constexpr Texte destin{N_437("D\x82" "part : ")};
inline constexpr Texte jeu{N_437("Partie : ")};
inline constexpr Texte sans_fichier{N_437("(sans nom)")};
inline constexpr Texte modifie{N_437("  modifi\x82")};
inline constexpr Texte conseil{N_437("F1 : aide   \x90" "chap : quitter")};
inline constexpr Texte enregistre{N_437("Enregistr\x82" " : ")};
inline constexpr Texte ouvert{N_437("Ouvert : ")};
inline constexpr Texte rien_a_annuler{N_437("Rien \x85" " annuler")};
inline constexpr Texte rien_a_refaire{N_437("Rien \x85" " refaire")};
inline constexpr Texte hors_grille{N_437("Le motif sortirait de la grille")};
inline constexpr Texte graine_clavier{N_437("Graine : des chiffres, Entr\x82" "e tire le d\x82" "part, \x90" "chap sort")};

// The clipboard (presse_papiers.h): the status's words, a paste's refusals.
inline constexpr Texte copie_faite{N_437("D\x82" "part copi\x82" " dans le presse-papiers (RLE)")};
inline constexpr Texte copie_impossible{N_437("Copie impossible : ")};
inline constexpr Texte colle{N_437("Motif coll\x82" " au curseur, lu en ")};
inline constexpr Texte colle_deja{N_437("Rien de chang\x82" " : ces cellules vivaient d\x82" "j\x85")};
inline constexpr Texte coller_terminal{N_437("Pour coller ici : le collage du terminal (Ctrl+Maj+V, Maj+Inser)")};
inline constexpr Texte refus_coller{N_437("Collage impossible")};
inline constexpr Texte rien_a_coller{N_437("Rien \x85" " coller : le presse-papiers est vide")};
inline constexpr Texte colle_trop_long{N_437("Texte coll\x82" " trop long (plus de 1 Mo)")};
inline constexpr Texte colle_illisible{N_437("Texte coll\x82" " illisible")};
inline constexpr Texte colle_sans_cellule{N_437("Le texte coll\x82" " n'a aucune cellule vivante")};
inline constexpr Texte colle_deborde{N_437("Le motif sort de la grille, plac\x82" " au curseur : rapprochez-le du milieu")};

// The help panel: every key, a line of at most disposition::panneau_colonnes
// characters each; a line that begins with two blanks goes on with the one
// above it, and the panel's pages never part them.
inline constexpr Texte aide_titre{N_437("Touches")};
inline constexpr Texte aide_lignes[] = {
    N_437("Clic gauche : poser ou \x93" "ter une cellule"),
    N_437("  (tenu : peindre)   clic droit : effacer"),
    N_437("Fl\x8A" "ches : curseur   x : poser, \x82" "ter"),
    N_437("Entr\x82" "e : marche, arr\x88" "t"),
    N_437("Espace : une g\x82" "n\x82" "ration"),
    N_437("Ctrl+R : retour au d\x82" "part"),
    N_437("Ctrl+Z ou u : annuler   Ctrl+Y : refaire"),
    N_437("Suppr : vider   h : d\x82" "part au hasard"),
    N_437("Ctrl+O : ouvrir   Ctrl+S : enregistrer"),
    N_437("F2 : enregistrer sous"),
    N_437("F1 : cette aide   \x90" "chap : arr\x88" "t,"),
    N_437("  fermer, quitter"),
    N_437("Graine : une heure de l'horloge (en s),"),
    N_437("  le d\x82" "part que le jeu y tire"),
    // The panel's controls by their keys, and the keys of the dialogs.
    N_437("1 2 3 4 : vitesse, de 2,2 s (le jeu) \x85" " maximale"),
    N_437("v : cocher ou d\x82" "cocher \"Arr\x88" "t si vide\""),
    N_437("g : taper une graine, Entr\x82" "e tire son d\x82" "part,"),
    N_437("  \x90" "chap rend les touches \x85" " la grille"),
    N_437("Dans un dialogue : Tab, Maj+Tab : champ, liste,"),
    N_437("  bouton suivant ou pr\x82" "c\x82" "dent (cadre jaune) ;"),
    N_437("  fl\x8A" "ches haut, bas : choisir dans la liste ;"),
    N_437("  Entr\x82" "e : le bouton encadr\x82" ", sinon valider ;"),
    N_437("  Retour arri\x8A" "re efface, \x90" "chap ferme"),
    N_437("Dans l'aide : Tab, Maj+Tab, fl\x8A" "ches : les pages"),
    N_437("r : quart de tour   Maj+fl\x8A" "ches : d\x82" "placer"),
    N_437("f, F : miroir gauche-droite, haut-bas"),
    // The clipboard (presse_papiers.h).
    N_437("c, Ctrl+C : copier le d\x82" "part (RLE)"),
    N_437("Ctrl+V, collage du terminal : coller"),
};
// The help panel's foot: its page and how to turn it (page, pages).
inline constexpr Texte aide_pied{N_437("Page %d/%d   Tab ou clic : page suivante")};
inline constexpr Texte aide_pied_fin{N_437("Page %d/%d   Tab : page 1   clic ou \x90" "chap : fermer")};

// The dialogs.
inline constexpr Texte ouvrir_titre{N_437("Ouvrir un motif")};
inline constexpr Texte sauver_titre{N_437("Enregistrer le motif")};
inline constexpr Texte enregistrer{N_437("Enregistrer")};
inline constexpr Texte nom_fichier{N_437("Nom du fichier :")};
inline constexpr Texte catalogue{N_437("Catalogue :")};
inline constexpr Texte format{N_437("Format :")};
inline constexpr Texte suite{N_437("Suite")};
// The save dialog's warning when the format chosen is not the one the name's
// extension says: "Le nom annonce RLE," then "le format choisi est jeuvie".
inline constexpr Texte avis_nom{N_437("Le nom annonce ")};
inline constexpr Texte avis_choix{N_437("le format choisi est ")};
inline constexpr Texte remplacer_titre{N_437("Remplacer ?")};
inline constexpr Texte oui{N_437("Oui")};
inline constexpr Texte non{N_437("Non")};
inline constexpr Texte quitter_titre{N_437("Quitter l'\x82" "diteur ?")};
inline constexpr Texte non_enregistre{N_437("Modifications non enregistr\x82" "es")};
inline constexpr Texte rien_a_perdre{N_437("Tout est enregistr\x82")};
inline constexpr Texte refus_ouvrir{N_437("Ouverture impossible")};
inline constexpr Texte refus_sauver{N_437("Enregistrement impossible")};
inline constexpr Texte ok{N_437("OK")};

}  // namespace textes
