// csv: the lines and the file.
#include "csv.h"

#include "resume.h"
#include "signaux.h"

// Formats the census's lines and streams them to a file: ouvrir comes first and writes this
// header, ecrire adds lines, then terminer keeps the file or abandonner drops it.
const char kEnteteCsv[] =
    "graine,cellules,destin,generation,periode,population_max,generation_max,images,offre,vaisseau\n";

// The fields must follow the header's order. An enumerated start, graine -1, leaves the first one
// empty; the ship becomes 0 or 1.
void AjouterLigneCsv(std::string& t, const Depart& d, const Destin& destin) {
    if (d.graine >= 0) t += std::to_string(d.graine);
    t += ',';
    t += Cellules(d);
    t += ',';
    t += NomFin(destin.fin);
    for (long n : {long(destin.generation), long(destin.periode), long(destin.population_max),
                   long(destin.generation_max), long(destin.images), long(destin.offre),
                   long(destin.vaisseau.trouve)}) {
        t += ',';
        t += std::to_string(n);
    }
    t += '\n';
}

bool FichierCsv::ouvrir(const std::string& chemin) {
    OptionsEcriture o;
    o.tubes = true;  // --csv to a FIFO feeds its reader
    o.garde = GardeDesSignaux();
    o.prefixe = ".jeuvie-recensement-";
    // The header is written only if the opening succeeded.
    return f_.ouvrir(chemin.c_str(), o) && ecrire(kEnteteCsv);
}

bool FichierCsv::ecrire(const std::string& texte) {
    return f_.ecrire(texte.data(), texte.size());
}

bool FichierCsv::terminer() {
    return f_.terminer();
}

void FichierCsv::abandonner() {
    f_.abandonner();
}
