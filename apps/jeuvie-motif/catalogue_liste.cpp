// catalogue_liste: the catalogue's patterns, each with its fate and its line.
#include "catalogue_liste.h"

#include <vector>

#include "conversion.h"
#include "regle/catalogue.h"
#include "regle/formats/fichier.h"
#include "regle/grille.h"

namespace {

// The pattern as choice 1 places it; false, said on erreurs, when it is none.
bool lire(const std::string& nom, int16_t* table, FILE* erreurs) {
    FILE* f = OuvrirDuCatalogue(nom.c_str());
    InitGrille(table);
    RapportLecture rapport;
    FormatMotif format;
    LectureMotif lu = f ? LireMotifTousFormats(f, table, &format, &rapport) : LectureMotif::Illisible;
    if (f) std::fclose(f);
    if (lu == LectureMotif::Valide) return true;
    std::string pourquoi = lu == LectureMotif::Illisible
                               ? PourquoiIllisible((DossierCatalogue() + "/" + nom).c_str())
                               : "donnée non valide" + OuRefus(rapport) + " : " + rapport.quoi;
    std::fprintf(erreurs, "%s : %s : %s\n", kJeuvieMotif.nom, nom.c_str(), pourquoi.c_str());
    return false;
}

}  // namespace

namespace {

std::string fin(const Destin& d) {
    const std::string g = std::to_string(d.generation);
    switch (d.fin) {
        case Fin::meurt: return "meurt à la génération " + g;
        case Fin::periodique:
            return "périodique, période " + std::to_string(d.periode) + ", dès la génération " + g;
        default: return "non résolu à la génération " + g;
    }
}

}  // namespace

std::string TexteDestinCatalogue(const Destin& d) {
    if (!d.vaisseau.trouve) return fin(d);
    return fin(d) + " ; vaisseau de période " + std::to_string(d.vaisseau.periode) +
           " dès la génération " + std::to_string(d.vaisseau.generation);
}

int ListerCatalogue(FILE* sortie, FILE* erreurs) {
    if (DossierCatalogue().empty()) {
        std::fprintf(erreurs, "%s : catalogue introuvable\n", kJeuvieMotif.nom);
        return 1;
    }
    int statut = 0;
    for (const std::string& nom : NomsDuCatalogue()) {
        int16_t table[kCellules];
        if (!lire(nom, table, erreurs)) {
            statut = 1;
            continue;
        }
        std::fprintf(sortie, "%s : %s\n    %s\n", nom.c_str(),
                     TexteDestinCatalogue(CalculerDestin(table)).c_str(),
                     LigneDuCatalogue(nom.c_str()).c_str());
    }
    if (std::fflush(sortie) != 0 || std::ferror(sortie)) {
        std::fprintf(erreurs, "%s : écriture impossible sur la sortie standard\n", kJeuvieMotif.nom);
        statut = 1;
    }
    return statut;
}
