// csv: the lines and the file.
#include "csv.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "bilan.h"
#include "platform/system.h"

// Builds the census's lines and writes them to a temporary file that takes the target's place only
// if every step succeeded. The order is ouvrir, then ecrire as often as needed, then terminer or
// abandonner; the destructor abandons whatever was not finished. A failed write stays in ok_, so
// terminer then removes the file.
const char kEnteteCsv[] =
    "graine,cellules,destin,generation,periode,population_max,generation_max,images,offre,vaisseau\n";

void AjouterLigneCsv(std::string& t, const Depart& d, const Destin& destin) {
    // An enumerated start leaves the field empty but keeps its comma, so the columns stay aligned.
    if (d.graine >= 0) t += std::to_string(d.graine);
    t += ',';
    t += Cellules(d);
    t += ',';
    t += NomFin(destin.fin);
    // These values must follow the order of kEnteteCsv.
    for (long n : {long(destin.generation), long(destin.periode), long(destin.population_max),
                   long(destin.generation_max), long(destin.images), long(destin.offre),
                   long(destin.vaisseau.trouve)}) {
        t += ',';
        t += std::to_string(n);
    }
    t += '\n';
}

bool FichierCsv::ouvrir(const std::string& chemin) {
    chemin_ = chemin;
    std::string dossier = ".";
    // rename cannot cross file systems, so the temporary file shares the target's directory:
    // "out/a.csv" gives "out", "/a.csv" gives "/", "a.csv" gives ".".
    size_t barre = chemin.rfind('/');
    if (barre != std::string::npos) dossier = barre == 0 ? "/" : chemin.substr(0, barre);
    temporaire_ = dossier + "/.jeuvie-recensement-XXXXXX";
    std::vector<char> modele(temporaire_.begin(), temporaire_.end());
    modele.push_back('\0');
    int fd = platform::temp_file_create(modele.data(), &garde_);
    if (fd < 0) return false;
    temporaire_ = modele.data();
    // The mask can only be read by setting it, so it is put back at once; a mask of 022 gives mode
    // 0644.
    mode_t masque = umask(0);
    umask(masque);
    fchmod(fd, 0666 & ~masque);
    f_ = fdopen(fd, "w");
    if (!f_) {
        close(fd);
        abandonner();
        return false;
    }
    return ecrire(kEnteteCsv);
}

bool FichierCsv::ecrire(const std::string& texte) {
    if (!f_) return false;
    if (!texte.empty() && std::fwrite(texte.data(), 1, texte.size(), f_) != texte.size()) ok_ = false;
    return ok_;
}

bool FichierCsv::terminer() {
    if (!f_) return false;
    bool ok = ok_ && std::fflush(f_) == 0;
    ok = fsync(fileno(f_)) == 0 && ok;
    ok = std::fclose(f_) == 0 && ok;
    f_ = nullptr;
    ok = ok && std::rename(temporaire_.c_str(), chemin_.c_str()) == 0;
    if (!ok) unlink(temporaire_.c_str());
    platform::temp_file_release(garde_);
    garde_ = -1;
    temporaire_.clear();
    return ok;
}

void FichierCsv::abandonner() {
    if (f_) std::fclose(f_);
    f_ = nullptr;
    if (!temporaire_.empty()) unlink(temporaire_.c_str());
    temporaire_.clear();
    platform::temp_file_release(garde_);
    garde_ = -1;
}
