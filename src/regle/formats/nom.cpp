// nom: the format a file's name says by its extension, whatever its case.
// The game's own files have no extension of their own, so a name without
// one of these says nothing.
#include <strings.h>

#include "regle/formats/formats.h"

std::optional<FormatMotif> FormatDuNom(const std::string& nom) {
    struct Extension {
        const char* texte;
        FormatMotif format;
    };
    static const Extension kExtensions[] = {
        {"rle", FormatMotif::Rle},
        {"cells", FormatMotif::Cells},
        {"lif", FormatMotif::Life106},
        {"life", FormatMotif::Life106},
    };
    size_t debut = nom.rfind('/');
    debut = debut == std::string::npos ? 0 : debut + 1;
    size_t point = nom.rfind('.');
    // A dot that begins the name hides the file; it starts no extension.
    if (point == std::string::npos || point <= debut) return std::nullopt;
    const char* extension = nom.c_str() + point + 1;
    for (const Extension& e : kExtensions)
        if (strcasecmp(extension, e.texte) == 0) return e.format;
    return std::nullopt;
}
