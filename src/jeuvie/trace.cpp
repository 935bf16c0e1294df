// trace: appends one picture's live cells to the JEUVIE_TRACE file.
//
// Limitation: the file is opened, appended to and closed for every picture; a
// file that cannot be opened is said once on standard error and the game goes
// on without its trace.
#include "jeuvie/trace.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "regle/formats/formats.h"
#include "platform/system.h"

void AjouterTrace(const int16_t* table) {
    const char* chemin = std::getenv("JEUVIE_TRACE");
    if (!chemin || !*chemin) return;
    FILE* f = std::fopen(chemin, "a");
    if (!f) {
        platform::setting_unusable("JEUVIE_TRACE", chemin, std::strerror(errno), "aucune trace ecrite");
        return;
    }
    char texte[kTailleMotif];
    size_t n = FormaterMotif(table, texte, sizeof texte);
    std::fwrite(texte, 1, n, f);
    std::fputc('\n', f);
    std::fclose(f);
}
