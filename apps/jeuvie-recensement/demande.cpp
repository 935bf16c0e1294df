// demande: the census's options and their refusals.
#include "demande.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "departs.h"
#include "langue/traduction.h"
#include "programme/valeurs.h"
#include "regle/destin.h"

// Parses the census's command line into a Demande, or refuses it. LireDemande walks the arguments
// once, in any order, checking each value's range as it meets it and noting the bare name and the
// last census-only option. verifier_motif then judges the combination, which can be done only when
// everything has been seen. A refusal at either stage yields nothing, so the caller never gets a
// half-filled request.
const Programme kJeuvieRecensement = {
    "jeuvie-recensement",
    N_("[--toutes] [--csv FICHIER] [--limite L] [-j N]\n"
    "       jeuvie-recensement --motif GRAINE [--limite L] [FICHIER]"),
    N_("Recense le destin des départs du jeu de la vie : chaque départ est joué avec\n"
    "la règle du jeu jusqu'à L générations, et l'on compte ceux qui meurent, ceux\n"
    "qui deviennent périodiques (avec leur période) et ceux qui ne sont pas résolus,\n"
    "les images que montre la partie, l'offre de sauvegarde et les vaisseaux.\n"
    "Sans option : chaque partie que le choix 0 peut jouer, une par graine (l'heure\n"
    "JEUVIE_CLOCK qui la joue). Le résumé s'écrit sur la sortie standard ; sur un\n"
    "terminal, une barre de progression sur la sortie d'erreur. Ctrl+C arrête le\n"
    "recensement et donne le résumé de ce qui a été fait. Chaque record du résumé\n"
    "nomme la commande qui écrit son départ.\n"
    "  --toutes        chaque départ que le semis peut construire : chaque ensemble\n"
    "                  connexe de 2 à 10 cellules qui contient la case du centre\n"
    "  --csv FICHIER   écrit une ligne par départ dans FICHIER (CSV)\n"
    "  --limite L      générations jouées au plus, de 1 à 100000 (1000 par défaut)\n"
    "  -j N            fils de calcul, de 1 à 256 (par défaut un par cœur)\n"
    "  --motif GRAINE  pas de recensement : écrit le départ que le choix 0 joue pour\n"
    "                  GRAINE (de 0 à 65535), avec son destin en lignes #C, dans\n"
    "                  FICHIER au format que dit son extension (.rle, .cells, .lif,\n"
    "                  .life ; sinon la liste du jeu), ou en RLE sur la sortie standard\n"),
    false,
    nullptr,
    N_("Fichiers : FICHIER reçoit l'en-tête\n"
    "graine,cellules,destin,generation,periode,population_max,generation_max,images,offre,vaisseau\n"
    "puis une ligne par départ ; il n'est remplacé qu'une fois écrit en entier.\n"
    "Le départ d'une ligne : jeuvie-recensement --motif GRAINE graine-GRAINE.rle\n"
    "(avec --limite L quand le CSV a été fait avec --limite L).\n"),
};

namespace {

constexpr long kFilsMax = 256;  // the most threads -j takes

// --motif writes one start: no census, so no census's option beside it,
// and the one name it takes is the file's.
std::optional<Demande> verifier_motif(Demande d, const char* nom, const char* recensement) {
    // A bare name is the file --motif writes, so without --motif it has no use and is refused;
    // motif is negative only when the option was not given.
    if (d.motif < 0 && nom) {
        RefuserArguments(kJeuvieRecensement, nom);
        return std::nullopt;
    }
    // With --motif 12 --toutes the message names --toutes, the option that does not fit.
    if (d.motif >= 0 && recensement) {
        RefuserArguments(kJeuvieRecensement, recensement);
        return std::nullopt;
    }
    // Without a name fichier stays empty, which stands for standard output.
    if (nom) d.fichier = nom;
    return d;
}

}  // namespace

std::optional<Demande> LireDemande(int argc, const char* const* argv) {
    Demande d;
    // Set before the loop so that a -j on the command line replaces it.
    d.fils = FilsParDefaut();
    const char* nom = nullptr;          // the one argument that is no option
    const char* recensement = nullptr;  // the last option of a census
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const char* v = nullptr;
        // A lone "-" is taken as a name, not as an option; a second name is refused at once.
        if (a[0] != '-' || std::strcmp(a, "-") == 0) {
            if (nom) {
                RefuserArguments(kJeuvieRecensement, a);
                return std::nullopt;
            }
            nom = a;
        } else if ((v = ValeurOption(argc, argv, i, "--motif"))) {
            // Seeds run from 0 to kGraines - 1, hence the -1 on the upper bound; 0 is a valid
            // seed, which is why -1 marks the option's absence.
            auto n = EntierOption(kJeuvieRecensement, "--motif", v, 0, kGraines - 1);
            if (!n) return std::nullopt;
            d.motif = int32_t(*n);
        } else if (std::strcmp(a, "--toutes") == 0) {
            // Kept only to be named if --motif is present as well. --limite does not set it,
            // because the limit applies to a single start's fate too.
            recensement = a;
            d.toutes = true;
        } else if ((v = ValeurOption(argc, argv, i, "--csv"))) {
            // An empty name must be refused here, since an empty csv in Demande means that no file
            // was asked for.
            if (!*v) return RefuserValeur(kJeuvieRecensement, "--csv", v, _("un nom de fichier attendu"));
            d.csv = v;
            recensement = "--csv";
        } else if ((v = ValeurOption(argc, argv, i, "--limite"))) {
            // At least one generation must be played, so 0 is refused, as is anything above
            // kLimiteDestinMax.
            auto n = EntierOption(kJeuvieRecensement, "--limite", v, 1, kLimiteDestinMax);
            if (!n) return std::nullopt;
            d.limite = int32_t(*n);
        } else if ((v = ValeurOption(argc, argv, i, "-j"))) {
            auto n = EntierOption(kJeuvieRecensement, "-j", v, 1, kFilsMax);
            if (!n) return std::nullopt;
            d.fils = int(*n);
        } else {
            RefuserArguments(kJeuvieRecensement, a);
            return std::nullopt;
        }
    }
    // Checked after the loop because the order is free: in depart.rle --motif 12 the name comes
    // before the option that makes it valid.
    return verifier_motif(d, nom, recensement);
}
