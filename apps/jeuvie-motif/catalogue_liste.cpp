// catalogue_liste: the catalogue's patterns, each with its fate and its line.
#include "catalogue_liste.h"

#include <vector>

#include "conversion.h"
#include "langue/traduction.h"
#include "regle/catalogue.h"
#include "regle/formats/fichier.h"
#include "regle/formats/refus.h"
#include "regle/grille.h"

namespace {

// The pattern as choice 1 places it; false, said on erreurs, when it is none.
bool lire(const std::string& nom, int16_t* table, FILE* erreurs) {
    // A file that did not open leaves f null: the reader is skipped, lu becomes Illisible and
    // there is nothing to close.
    FILE* f = OuvrirDuCatalogue(nom.c_str());
    InitGrille(table);
    RapportLecture rapport;
    FormatMotif format;
    LectureMotif lu = f ? LireMotifTousFormats(f, table, &format, &rapport) : LectureMotif::Illisible;
    if (f) std::fclose(f);
    if (lu == LectureMotif::Valide) return true;
    // An unreadable file is explained from its full path, the folder put before the bare name; a
    // refused one from rapport, which only a read attempt fills in.
    std::string pourquoi = lu == LectureMotif::Illisible
                               ? PourquoiIllisible((DossierCatalogue() + "/" + nom).c_str())
                               : Phrase(_("donnée non valide%s : %s"), OuRefus(rapport).c_str(),
                                        rapport.quoi.c_str());
    std::fprintf(erreurs, _("%s : %s : %s\n"), kJeuvieMotif.nom, nom.c_str(), pourquoi.c_str());
    return false;
}

}  // namespace

namespace {

// Whatever is neither dead nor periodic falls to the default and is worded as unresolved, with
// generation as the point where the run stopped. The casts to int match the %d of the formats.
std::string fin(const Destin& d) {
    switch (d.fin) {
        case Fin::meurt: return Phrase(_("meurt à la génération %d"), int(d.generation));
        case Fin::periodique:
            return Phrase(_("périodique, période %d, dès la génération %d"), int(d.periode),
                          int(d.generation));
        default: return Phrase(_("non résolu à la génération %d"), int(d.generation));
    }
}

}  // namespace

// The ship is an addition to the ending, never a replacement: without one the text is that of fin
// alone, with one it is that same text followed by the ship's own period and first generation.
std::string TexteDestinCatalogue(const Destin& d) {
    if (!d.vaisseau.trouve) return fin(d);
    return Phrase(_("%s ; vaisseau de période %d dès la génération %d"), fin(d).c_str(),
                  int(d.vaisseau.periode), int(d.vaisseau.generation));
}

int ListerCatalogue(FILE* sortie, FILE* erreurs) {
    if (DossierCatalogue().empty()) {
        std::fprintf(erreurs, _("%s : catalogue introuvable\n"), kJeuvieMotif.nom);
        return 1;
    }
    // One bad file turns the status to 1 for good, yet the loop goes on, so the patterns after it
    // are still listed.
    int statut = 0;
    for (const std::string& nom : NomsDuCatalogue()) {
        int16_t table[kCellules];
        if (!lire(nom, table, erreurs)) {
            statut = 1;
            continue;
        }
        std::fprintf(sortie, _("%s : %s\n    %s\n"), nom.c_str(),
                     TexteDestinCatalogue(CalculerDestin(table)).c_str(),
                     LigneDuCatalogue(nom.c_str()).c_str());
    }
    // Output is buffered, so a full disk may show only when flushed; ferror also catches a write
    // that failed earlier in the loop.
    if (std::fflush(sortie) != 0 || std::ferror(sortie)) {
        std::fprintf(erreurs, _("%s : écriture impossible sur la sortie standard\n"), kJeuvieMotif.nom);
        statut = 1;
    }
    return statut;
}
