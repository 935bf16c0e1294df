// motif: the seed's start, its comment lines, and the file.
#include "motif.h"


#include <cerrno>
#include <cstring>
#include <vector>

#include "langue/traduction.h"
#include "demande.h"
#include "regle/destin.h"
#include "regle/fichier_entier.h"
#include "regle/graine.h"
#include "signaux.h"

namespace {

// The fate in the catalogue's fixed wording, which its test reads back.
std::string ligne_destin(const Destin& d) {
    std::string g = std::to_string(d.generation);
    switch (d.fin) {
        case Fin::meurt:
            return "destin: meurt a la generation " + g;
        case Fin::periodique:
            return "destin: periodique, periode " + std::to_string(d.periode) + ", des la generation " + g;
        case Fin::non_resolu:
            break;
    }
    // non_resolu leaves the switch to land here, so every path returns a line.
    return "destin: non resolu a la generation " + g;
}

// Three lines in a fixed order: how the start was made and how far it was played, its fate, then
// the seed alone, "graine: 42" for seed 42. None goes through _(), so they read the same in every
// language.
std::vector<std::string> commentaires(int32_t graine, int32_t limite, const Destin& d) {
    std::string g = std::to_string(graine);
    return {"le depart du choix 0 quand JEUVIE_CLOCK vaut " + g + ", joue jusqu'a " +
                std::to_string(limite) + " generations",
            ligne_destin(d), "graine: " + g};
}

// The comment lines where each format keeps them.
std::string avec_commentaires(const std::string& motif, FormatMotif format,
                              const std::vector<std::string>& lignes, int32_t graine) {
    std::string texte;
    switch (format) {
        case FormatMotif::Rle:
            texte = "#N graine-" + std::to_string(graine) + "\n";
            for (const std::string& l : lignes) texte += "#C " + l + "\n";
            return texte + motif;
        case FormatMotif::Cells:
            texte = "!Name: graine-" + std::to_string(graine) + "\n";
            for (const std::string& l : lignes) texte += "! " + l + "\n";
            return texte + motif;
        case FormatMotif::Life106: {
            // The header has to stay the first line of a Life 1.06 file, so the comments go in
            // just after it. Without a line break, npos + 1 wraps to 0 and they would go before
            // the whole text.
            size_t fin = motif.find('\n') + 1;  // after "#Life 1.06"
            texte = motif.substr(0, fin);
            for (const std::string& l : lignes) texte += "#C " + l + "\n";
            return texte + motif.substr(fin);
        }
        case FormatMotif::Jeuvie:
            break;
    }
    return motif;
}

}  // namespace

FormatMotif FormatDuFichier(const std::string& nom) {
    if (nom.empty()) return FormatMotif::Rle;
    // An extension that FormatDuNom does not know gives no value and falls back on the game's own
    // list, so no name is refused.
    return FormatDuNom(nom).value_or(FormatMotif::Jeuvie);
}

// The limit is part of the command because the fate written in the file depends on it. Seed 42
// with a limit of 500, when that is not the default, ends in "--motif 42 --limite 500
// graine-42.rle"; the .rle ending is what makes FormatDuFichier choose RLE.
std::string CommandeDuMotif(int32_t graine, int32_t limite) {
    std::string g = std::to_string(graine);
    std::string c = std::string(kJeuvieRecensement.nom) + " --motif " + g;
    if (limite != kLimiteDestin) c += " --limite " + std::to_string(limite);
    return c + " graine-" + g + ".rle";
}

// Pattern and fate come from the same grid, drawn once here. The fate is played afresh, not taken
// from a census, so this works for a seed alone.
std::string TexteDuMotif(int32_t graine, int32_t limite, FormatMotif format) {
    int16_t grille[kCellules];
    DepartDeGraine(graine, grille);
    Destin d = CalculerDestin(grille, limite);
    return avec_commentaires(EcrireMotif(grille, format), format,
                             commentaires(graine, limite, d), graine);
}

int EcrireMotifDeGraine(int32_t graine, int32_t limite, const std::string& nom, std::FILE* sortie,
                        std::FILE* erreurs) {
    // The whole text is made in memory before either destination is touched.
    std::string texte = TexteDuMotif(graine, limite, FormatDuFichier(nom));
    const char* programme = kJeuvieRecensement.nom;
    if (nom.empty()) {
        // fwrite may only fill the stream's buffer, so a full disk can show at the flush alone;
        // both must succeed for a status of 0.
        if (std::fwrite(texte.data(), 1, texte.size(), sortie) == texte.size() && std::fflush(sortie) == 0)
            return 0;
        std::fprintf(erreurs, _("%s : écriture impossible sur la sortie standard\n"), programme);
        return 1;
    }
    OptionsEcriture o;
    o.tubes = true;
    // Gives the writer the creer and liberer of signaux.cpp: between the two calls, a SIGINT,
    // SIGTERM, SIGHUP or SIGQUIT that was not ignored removes the temporary file before it ends
    // the program.
    o.garde = GardeDesSignaux();
    o.prefixe = ".jeuvie-recensement-";
    if (EcrireFichierEntier(nom.c_str(), texte.data(), texte.size(), o)) return 0;
    std::fprintf(erreurs, _("%s : impossible d'écrire %s (%s)\n"), programme, nom.c_str(), std::strerror(errno));
    return 1;
}
