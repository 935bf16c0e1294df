// fichier: opening pattern files with O_NONBLOCK, so that a FIFO cannot hold
// the open, then checking what was opened before reading or writing it.
#include "regle/formats/fichier.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "langue/traduction.h"
#include "regle/formats/refus.h"

std::string RaisonSysteme(int erreur) {
    switch (erreur) {
        case ENOENT:
        case ENOTDIR:
            return _("fichier introuvable");
        case EACCES:
        case EPERM:
            return _("accès refusé");
        case EISDIR:
            return _("c'est un dossier");
        default:
            return Phrase(_("fichier illisible (%s)"), std::strerror(erreur));
    }
}

bool EstTubeOuPrise(const struct stat& st) {
    return S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode);
}

// fd, opened with O_NONBLOCK so that a FIFO could not hold the open, as a
// stream that waits as usual again; nullptr (fd closed) for a FIFO or a socket.
FILE* FluxSansTube(int fd, const char* mode) {
    if (fd < 0) return nullptr;
    struct stat st;
    int drapeaux = fcntl(fd, F_GETFL);
    bool bon = fstat(fd, &st) == 0 && !EstTubeOuPrise(st) && drapeaux >= 0 &&
               fcntl(fd, F_SETFL, drapeaux & ~O_NONBLOCK) == 0;
    FILE* f = bon ? fdopen(fd, mode) : nullptr;
    if (!f) close(fd);
    return f;
}

FILE* OuvrirMotif(const char* nom) {
    return FluxSansTube(open(nom, O_RDONLY | O_NONBLOCK | O_CLOEXEC), "r");
}

std::string PourquoiIllisible(const char* nom) {
    struct stat st;
    if (stat(nom, &st) != 0) return RaisonSysteme(errno);
    if (S_ISDIR(st.st_mode)) return RaisonSysteme(EISDIR);
    if (EstTubeOuPrise(st)) return _("un tube ou une prise n'est jamais lu");
    if (access(nom, R_OK) != 0) return RaisonSysteme(errno);
    return _("fichier illisible");
}
