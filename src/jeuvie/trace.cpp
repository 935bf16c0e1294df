// trace: appends one picture's live cells to the JEUVIE_TRACE file.
//
// Limitation: the file is opened, appended to and closed for every picture; a
// file that cannot be opened, that is neither a regular file nor a terminal
// (a FIFO, a device: refused without waiting for a reader), or whose writes
// fail (a full disk) is said once on standard error and the game goes on
// without its trace.
#include "jeuvie/trace.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "regle/formats/formats.h"
#include "platform/system.h"
#include "langue/traduction.h"

namespace {

void dire_inutilisable(const char* chemin, const char* pourquoi) {
    platform::setting_unusable("JEUVIE_TRACE", chemin, pourquoi, N_("aucune trace ecrite"));
}

}  // namespace

void AjouterTrace(const int16_t* table) {
    const char* chemin = std::getenv("JEUVIE_TRACE");
    if (!chemin || !*chemin) return;
    platform::OutputFile sortie = platform::output_file_open(chemin, true);
    if (sortie.fd < 0) {
        dire_inutilisable(chemin,
                          sortie.refused ? platform::kNotAFile : std::strerror(sortie.error));
        return;
    }
    FILE* f = fdopen(sortie.fd, "a");
    if (!f) {
        dire_inutilisable(chemin, std::strerror(errno));
        close(sortie.fd);
        return;
    }
    char texte[kTailleMotif];
    size_t n = FormaterMotif(table, texte, sizeof texte);
    bool ecrit =
        std::fwrite(texte, 1, n, f) == n && std::fputc('\n', f) != EOF && std::fflush(f) == 0;
    int erreur = errno;
    if (std::fclose(f) != 0 && ecrit) ecrit = false, erreur = errno;
    if (!ecrit) dire_inutilisable(chemin, std::strerror(erreur));
}
