// textes: every text the editor shows, in French and in code page 437 (the
// font's accented letters: 0x82 e acute, 0x85 a grave, 0x88 e circumflex,
// 0x8A e grave, 0x90 capital E acute). Each escape stands in a literal of its
// own so that a following letter a-f is never read as a hex digit.
#pragma once

namespace textes {

inline constexpr const char* titre = "\x90" "diteur du jeu de la vie";

// Refusals of a file, in the dialog that says why.
inline constexpr const char* sans_nom = "Aucun nom de fichier";
inline constexpr const char* introuvable = "Fichier introuvable";
inline constexpr const char* illisible = "Fichier illisible";
inline constexpr const char* dossier = "C'est un dossier";
inline constexpr const char* tube = "Un tube n'est jamais lu ni \x82" "crit";
inline constexpr const char* nom_trop_long = "Nom trop long";
// Bad data, followed by the reader's place (", ligne L, colonne C") and fault.
inline constexpr const char* non_valide = "Donn\x82" "e non valide";
// Why a save failed, from the system's answer; the last one is followed by
// the system's own words when it is none of the others.
inline constexpr const char* disque_plein = "Disque plein";
inline constexpr const char* disque_protege = "Disque en lecture seule";
inline constexpr const char* dossier_introuvable = "Dossier introuvable";
inline constexpr const char* dossier_protege = "Dossier prot\x82" "g\x82" " en \x82" "criture";
inline constexpr const char* fichier_protege = "Fichier prot\x82" "g\x82" " en \x82" "criture";
inline constexpr const char* sauvegarde_impossible = "Sauvegarde impossible";

// The panel.
inline constexpr const char* vitesse = "Vitesse";
inline constexpr const char* vitesses[4] = {"2,2 s (le jeu)", "0,5 s", "0,1 s", "maximale"};
inline constexpr const char* commandes = "Commandes";
inline constexpr const char* marche = "Marche";
inline constexpr const char* pas = "Pas";
inline constexpr const char* depart = "D\x82" "part";
inline constexpr const char* vider = "Vider";
inline constexpr const char* annuler = "Annuler";
inline constexpr const char* refaire = "Refaire";
inline constexpr const char* hasard = "Hasard";
inline constexpr const char* graine = "Graine";
inline constexpr const char* arret = "Arr\x88" "t si vide";
inline constexpr const char* fichiers = "Fichiers";
inline constexpr const char* ouvrir = "Ouvrir";
inline constexpr const char* sauver = "Sauver";
inline constexpr const char* aide = "Aide";
inline constexpr const char* quitter = "Quitter";

// The status.
inline constexpr const char* generation = "G\x82" "n\x82" "ration ";
inline constexpr const char* population = "   population ";
inline constexpr const char* en_marche = "   en marche";
inline constexpr const char* arrete = "   arr\x88" "t\x82";
inline constexpr const char* destin = "D\x82" "part : ";
inline constexpr const char* jeu = "Partie : ";
inline constexpr const char* sans_fichier = "(sans nom)";
inline constexpr const char* modifie = "  modifi\x82";
inline constexpr const char* conseil = "F1 : aide   \x90" "chap : quitter";
inline constexpr const char* enregistre = "Enregistr\x82" " : ";
inline constexpr const char* ouvert = "Ouvert : ";
inline constexpr const char* rien_a_annuler = "Rien \x85" " annuler";
inline constexpr const char* rien_a_refaire = "Rien \x85" " refaire";
inline constexpr const char* hors_grille = "Le motif sortirait de la grille";
inline constexpr const char* graine_clavier =
    "Graine : des chiffres, Entr\x82" "e tire le d\x82" "part, \x90" "chap sort";

// The clipboard (presse_papiers.h): the status's words, a paste's refusals.
inline constexpr const char* copie_faite = "D\x82" "part copi\x82" " dans le presse-papiers (RLE)";
inline constexpr const char* copie_impossible = "Copie impossible : ";
inline constexpr const char* colle = "Motif coll\x82" " au curseur, lu en ";
inline constexpr const char* colle_deja = "Rien de chang\x82" " : ces cellules vivaient d\x82" "j\x85";
inline constexpr const char* coller_terminal =
    "Pour coller ici : le collage du terminal (Ctrl+Maj+V, Maj+Inser)";
inline constexpr const char* refus_coller = "Collage impossible";
inline constexpr const char* rien_a_coller = "Rien \x85" " coller : le presse-papiers est vide";
inline constexpr const char* colle_trop_long = "Texte coll\x82" " trop long (plus de 1 Mo)";
inline constexpr const char* colle_illisible = "Texte coll\x82" " illisible";
inline constexpr const char* colle_sans_cellule = "Le texte coll\x82" " n'a aucune cellule vivante";
inline constexpr const char* colle_deborde =
    "Le motif sort de la grille, plac\x82" " au curseur : rapprochez-le du milieu";

// The help panel: every key, a line of at most disposition::panneau_colonnes
// characters each; a line that begins with two blanks goes on with the one
// above it, and the panel's pages never part them.
inline constexpr const char* aide_titre = "Touches";
inline constexpr const char* aide_lignes[] = {
    "Clic gauche : poser ou \x82" "ter une cellule",
    "  (tenu : peindre)   clic droit : effacer",
    "Fl\x8A" "ches : curseur   x : poser, \x82" "ter",
    "Entr\x82" "e : marche, arr\x88" "t",
    "Espace : une g\x82" "n\x82" "ration",
    "Ctrl+R : retour au d\x82" "part",
    "Ctrl+Z ou u : annuler   Ctrl+Y : refaire",
    "Suppr : vider   h : d\x82" "part au hasard",
    "Ctrl+O : ouvrir   Ctrl+S : enregistrer",
    "F2 : enregistrer sous",
    "F1 : cette aide   \x90" "chap : arr\x88" "t,",
    "  fermer, quitter",
    "Graine : une heure de l'horloge (en s),",
    "  le d\x82" "part que le jeu y tire",
    // The panel's controls by their keys, and the keys of the dialogs.
    "1 2 3 4 : vitesse, de 2,2 s (le jeu) \x85" " maximale",
    "v : cocher ou d\x82" "cocher \"Arr\x88" "t si vide\"",
    "g : taper une graine, Entr\x82" "e tire son d\x82" "part,",
    "  \x90" "chap rend les touches \x85" " la grille",
    "Dans un dialogue : Tab, Maj+Tab : champ, liste,",
    "  bouton suivant ou pr\x82" "c\x82" "dent (cadre jaune) ;",
    "  fl\x8A" "ches haut, bas : choisir dans la liste ;",
    "  Entr\x82" "e : le bouton encadr\x82" ", sinon valider ;",
    "  Retour arri\x8A" "re efface, \x90" "chap ferme",
    "Dans l'aide : Tab, Maj+Tab, fl\x8A" "ches : les pages",
    "r : quart de tour   Maj+fl\x8A" "ches : d\x82" "placer",
    "f, F : miroir gauche-droite, haut-bas",
    // The clipboard (presse_papiers.h).
    "c, Ctrl+C : copier le d\x82" "part (RLE)",
    "Ctrl+V, collage du terminal : coller",
};
// The help panel's foot: its page and how to turn it (page, pages).
inline constexpr const char* aide_pied = "Page %d/%d   Tab ou clic : page suivante";
inline constexpr const char* aide_pied_fin =
    "Page %d/%d   Tab : page 1   clic ou \x90" "chap : fermer";

// The dialogs.
inline constexpr const char* ouvrir_titre = "Ouvrir un motif";
inline constexpr const char* sauver_titre = "Enregistrer le motif";
inline constexpr const char* enregistrer = "Enregistrer";
inline constexpr const char* nom_fichier = "Nom du fichier :";
inline constexpr const char* catalogue = "Catalogue :";
inline constexpr const char* format = "Format :";
inline constexpr const char* suite = "Suite";
// The save dialog's warning when the format chosen is not the one the name's
// extension says: "Le nom annonce RLE," then "le format choisi est jeuvie".
inline constexpr const char* avis_nom = "Le nom annonce ";
inline constexpr const char* avis_choix = "le format choisi est ";
inline constexpr const char* remplacer_titre = "Remplacer ?";
inline constexpr const char* oui = "Oui";
inline constexpr const char* non = "Non";
inline constexpr const char* quitter_titre = "Quitter l'\x82" "diteur ?";
inline constexpr const char* non_enregistre = "Modifications non enregistr\x82" "es";
inline constexpr const char* rien_a_perdre = "Tout est enregistr\x82";
inline constexpr const char* refus_ouvrir = "Ouverture impossible";
inline constexpr const char* refus_sauver = "Enregistrement impossible";
inline constexpr const char* ok = "OK";

}  // namespace textes
