// fichier_entier: finding the final target, then replacing it through a
// temporary file or writing it directly.
//
// Limitation: between the look at the name and the open, another program may
// change what is there; the open then checks again what it got, so a FIFO
// put there meanwhile is still refused when FIFOs are.
#include "regle/fichier_entier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The folder of chemin, its final slash included ("" for the current one).
std::string dossier_de(const std::string& chemin) {
    size_t barre = chemin.rfind('/');
    return barre == std::string::npos ? std::string() : chemin.substr(0, barre + 1);
}

// Follows chemin through its symbolic links to the name they lead to in the
// end, there or not; false (errno why) when a link cannot be read or there
// are too many.
bool suivre_liens(std::string& chemin) {
    for (int saut = 0; saut < kMaxLiens; ++saut) {
        struct stat st;
        if (lstat(chemin.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        char lien[PATH_MAX];
        ssize_t n = readlink(chemin.c_str(), lien, sizeof lien);
        if (n < 0) return false;
        if (size_t(n) == sizeof lien) {
            errno = ENAMETOOLONG;
            return false;
        }
        std::string suite(lien, size_t(n));
        chemin = !suite.empty() && suite[0] == '/' ? suite : dossier_de(chemin) + suite;
    }
    errno = ELOOP;
    return false;
}

// The bits a new file gets from "w": 0666 less the umask.
mode_t droits_nouveau_fichier() {
    mode_t masque = umask(0);
    umask(masque);
    return 0666 & ~masque;
}

bool est_tube_ou_prise(mode_t mode) { return S_ISFIFO(mode) || S_ISSOCK(mode); }

// A device, or a FIFO when tubes, opened for writing as "w" opens it. A FIFO
// refused is opened with O_NONBLOCK so that it cannot hold the open, and
// checked again once opened; a socket cannot be opened at all (ENXIO).
FILE* ouvrir_directement(const char* chemin, bool tubes) {
    struct stat st;
    bool tube = stat(chemin, &st) == 0 && S_ISFIFO(st.st_mode);
    if (tube && !tubes) {
        errno = ENXIO;
        return nullptr;
    }
    int fd = open(chemin, O_WRONLY | O_TRUNC | O_CLOEXEC | (tube ? 0 : O_NONBLOCK));
    if (fd < 0) return nullptr;
    int drapeaux = fcntl(fd, F_GETFL);
    bool bon = fstat(fd, &st) == 0 && (tubes || !est_tube_ou_prise(st.st_mode)) && drapeaux >= 0 &&
               fcntl(fd, F_SETFL, drapeaux & ~O_NONBLOCK) == 0;
    FILE* f = bon ? fdopen(fd, "w") : nullptr;
    if (!f) {
        int erreur = bon ? errno : ENXIO;
        close(fd);
        errno = erreur;
    }
    return f;
}

}  // namespace

size_t EcrireFichier(const void* donnees, size_t taille, size_t nombre, FILE* f) {
    return std::fwrite(donnees, taille, nombre, f);
}

bool FichierEntier::echec(int erreur) {
    if (erreur_ == 0) erreur_ = erreur ? erreur : EIO;
    errno = erreur_;
    return false;
}

bool FichierEntier::ouvrir(const char* nom, const OptionsEcriture& o) {
    abandonner();
    o_ = o;
    erreur_ = 0;
    // stat follows every link, /proc's too: /dev/stdout leads to what
    // standard output is, a pipe or a terminal, opened through its name.
    struct stat vise;
    bool vu = stat(nom, &vise) == 0;
    if (!vu && errno != ENOENT) return echec(errno);
    if (vu && !S_ISREG(vise.st_mode)) {
        if (S_ISDIR(vise.st_mode)) return echec(EISDIR);
        if (S_ISSOCK(vise.st_mode) || (S_ISFIFO(vise.st_mode) && !o_.tubes)) return echec(ENXIO);
        f_ = ouvrir_directement(nom, o_.tubes);
        return f_ ? true : echec(errno);
    }
    cible_ = nom;
    if (!suivre_liens(cible_)) return echec(errno);
    struct stat st;
    bool existe = lstat(cible_.c_str(), &st) == 0;
    if (!existe && errno != ENOENT) return echec(errno);
    if (existe && !S_ISREG(st.st_mode)) return echec(ENXIO);  // changed since the look above
    // A file its user may not write stays as it is, as it would under "w".
    if (existe && access(cible_.c_str(), W_OK) != 0) return echec(errno);
    std::string modele = dossier_de(cible_) + o_.prefixe + "XXXXXX";
    std::vector<char> nom_fait(modele.begin(), modele.end());
    nom_fait.push_back('\0');
    int fd = o_.garde.creer ? o_.garde.creer(nom_fait.data(), &garde_) : mkstemp(nom_fait.data());
    if (fd < 0) return echec(errno);
    temporaire_ = nom_fait.data();
    mode_t droits = existe ? st.st_mode & 07777 : droits_nouveau_fichier();
    f_ = fchmod(fd, droits) == 0 ? fdopen(fd, "w") : nullptr;
    if (f_) return true;
    int erreur = errno;
    close(fd);
    abandonner();
    return echec(erreur);
}

bool FichierEntier::ecrire(const void* donnees, size_t n) {
    if (!f_) return echec(EBADF);
    if (erreur_ != 0) return echec(erreur_);
    errno = 0;
    if (n > 0 && o_.ecrire(donnees, 1, n, f_) != n) return echec(errno);
    return true;
}

// A temporary file about to replace the target is synced to the disk first,
// so that a power cut right after the rename cannot leave an empty file; a
// device or a FIFO written directly is not (they cannot be synced).
bool FichierEntier::terminer() {
    if (!f_) return echec(EBADF);
    bool remplacer = !temporaire_.empty();
    if (std::fflush(f_) != 0) echec(errno);
    if (remplacer && fsync(fileno(f_)) != 0) echec(errno);
    if (std::fclose(f_) != 0) echec(errno);
    f_ = nullptr;
    if (remplacer && erreur_ == 0 && std::rename(temporaire_.c_str(), cible_.c_str()) != 0) echec(errno);
    if (remplacer && erreur_ == 0) {
        temporaire_.clear();  // renamed: nothing is left to remove
        if (o_.garde.liberer) o_.garde.liberer(garde_);
        garde_ = -1;
    }
    int erreur = erreur_;
    abandonner();
    if (erreur != 0) return echec(erreur);
    return true;
}

void FichierEntier::abandonner() {
    int erreur = errno;
    if (f_) std::fclose(f_);
    f_ = nullptr;
    if (!temporaire_.empty()) {
        unlink(temporaire_.c_str());
        if (o_.garde.liberer) o_.garde.liberer(garde_);
    }
    temporaire_.clear();
    garde_ = -1;
    errno = erreur;
}

bool EcrireFichierEntier(const char* nom, const void* donnees, size_t n, const OptionsEcriture& o) {
    FichierEntier f;
    return f.ouvrir(nom, o) && f.ecrire(donnees, n) && f.terminer();
}
