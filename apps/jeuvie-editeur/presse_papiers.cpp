// presse_papiers: the copy's RLE out, a paste's text read and placed.
#include "presse_papiers.h"

#include <cstdio>
#include <cstring>

#include "affichage.h"
#include "dialogues.h"
#include "fichiers.h"
#include "regle/grille.h"
#include "platform/graphics.h"
#include "textes.h"

namespace {

bool que_des_blancs(const std::string& texte) {
    return texte.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
}

// The text read as a file is, into motif; "" when it holds a pattern, else why not.
std::string lire(const std::string& texte, int16_t* motif, FormatMotif* format) {
    InitGrille(motif);
    FILE* f = fmemopen(const_cast<char*>(texte.data()), texte.size(), "r");
    if (!f) return textes::colle_illisible;
    RapportLecture rapport;
    LectureMotif lu = LireMotifTousFormats(f, motif, format, &rapport);
    std::fclose(f);
    if (lu == LectureMotif::Illisible) return textes::colle_illisible;
    if (lu == LectureMotif::Invalide)
        return NonValide(rapport);
    return "";
}

// The pattern's live cells moved by the cursor's offset from the centre
// cell and set on top of grille; false when one would leave the grid.
bool poser(const int16_t* motif, int16_t curseur, int16_t* grille) {
    int dl = curseur / kColonnes - kCentre / kColonnes, dc = curseur % kColonnes - kCentre % kColonnes;
    for (int16_t c = 0; c < kCellules; ++c) {
        if (!motif[c]) continue;
        int l = c / kColonnes + dl, k = c % kColonnes + dc;
        if (l < 0 || l >= kLignes || k < 0 || k >= kColonnes) return false;
        grille[l * kColonnes + k] = 1;
    }
    return true;
}

int16_t vivantes(const int16_t* t) {
    int16_t n = 0;
    for (int16_t c = 0; c < kCellules; ++c) n += t[c] != 0;
    return n;
}

// A file dialog types the paste's first line into its name, as keys would.
void coller_nom(fenetre_fichier& f, const std::string& texte) {
    std::string nom = f.saisie;
    for (char c : texte) {
        if (c == '\n') break;
        if (c > ' ' && c < 127 && nom.size() < size_t(kNomMax)) nom += c;
    }
    f.mettre_saisie(nom);
    f.tracer_nom();
}

}  // namespace

void copier(Editeur& e) {
    std::string rle = EcrireRle(e.m.depart());
    const char* pourquoi = platform::clipboard_copy(rle.c_str());
    dire(e, pourquoi ? textes::copie_impossible + EnPage437(pourquoi) : textes::copie_faite);
    rafraichir(e);
}

void coller(Editeur& e, const std::string& texte, bool coupe) {
    if (e.mode == Mode::ouvrir) return coller_nom(e.dlg_ouvrir, texte);
    if (e.mode == Mode::sauver) return coller_nom(e.dlg_sauver, texte);
    if (e.mode != Mode::normal) return;  // a question or a panel waits for its answer
    if (coupe) return refuser(e, textes::refus_coller, textes::colle_trop_long);
    if (que_des_blancs(texte)) return refuser(e, textes::refus_coller, textes::rien_a_coller);
    int16_t motif[kCellules], grille[kCellules];
    FormatMotif format = FormatMotif::Jeuvie;
    std::string pourquoi = lire(texte, motif, &format);
    if (!pourquoi.empty()) return refuser(e, textes::refus_coller, pourquoi);
    if (vivantes(motif) == 0) return refuser(e, textes::refus_coller, textes::colle_sans_cellule);
    CopieVie(grille, e.m.grille());
    if (!poser(motif, e.curseur, grille)) return refuser(e, textes::refus_coller, textes::colle_deborde);
    e.m.mettre_marche(false);
    if (std::memcmp(grille, e.m.grille(), sizeof grille) == 0) {
        dire(e, textes::colle_deja);
    } else {
        e.m.remplacer(grille);
        dire(e, textes::colle + std::string(NomFormat(format)));
    }
    rafraichir(e);
}

void coller_arrives(Editeur& e) {
    platform::Paste p{};
    while (platform::take_paste(&p)) coller(e, std::string(p.text, p.length), p.cut);
}

void coller_par_touche(Editeur& e) {
    dire(e, textes::coller_terminal);
    rafraichir(e);
}
