// detection: which format a pattern file is in, known by its content: the
// first character that is not white space, and for # the first line.
//   # and a first line "#Life 1.06"  Life 1.06
//   # otherwise, or x                RLE
//   !, '.', 'O' or '*'               plaintext
//   anything else                    the game's own format, read as always
// The game's own format never starts with those characters, so a file that
// it read before still reads the same.
#include <cstring>

#include "langue/traduction.h"
#include "regle/formats/formats.h"
#include "regle/formats/refus.h"
#include "regle/formats/texte.h"

namespace {

// The rest of f after its first character c, whole; false when it could not
// be read or is longer than the formats allow.
LectureMotif lire_tout(FILE* f, int c, std::string* texte, RapportLecture* r) {
    texte->assign(1, static_cast<char>(c));
    char bloc[4096];
    size_t n;
    while ((n = std::fread(bloc, 1, sizeof bloc, f)) > 0) {
        if (texte->size() + n > kTailleMaxFormat)
            return Refuser(
                r, 0, 0,
                Phrase(_("fichier trop long, plus de %zu octets"), size_t(kTailleMaxFormat)));
        texte->append(bloc, n);
    }
    return std::ferror(f) ? LectureMotif::Illisible : LectureMotif::Valide;
}

bool est_life106(const std::string& texte) {
    std::string_view premiere = std::string_view(texte).substr(0, texte.find('\n'));
    return SansBlancs(premiere) == "#Life 1.06";
}

// The white space before the first character, which the readers never see:
// its lines, and the columns on the last of them.
struct Debut {
    long lignes = 0, colonnes = 0;
    void sauter(int c) {
        if (c == '\n') {
            ++lignes;
            colonnes = 0;
        } else {
            ++colonnes;
        }
    }
    // r's place counted from the file's start rather than from the first character.
    void decaler(RapportLecture* r) const {
        if (r->ligne <= 0) return;
        if (r->ligne == 1 && r->colonne > 0) r->colonne += colonnes;
        r->ligne += lignes;
    }
};

LectureMotif lire_format(FILE* f, int c, int16_t* table, FormatMotif* format, RapportLecture* r) {
    *format = FormatMotif::Jeuvie;
    if (c == EOF || c == 0 || !std::strchr("#x!.O*", c)) {
        if (c != EOF) std::ungetc(c, f);
        return LireMotif(f, table, r);
    }
    std::string texte;
    LectureMotif lu = lire_tout(f, c, &texte, r);
    if (lu != LectureMotif::Valide) return lu;
    if (c == '#' && est_life106(texte)) {
        *format = FormatMotif::Life106;
        return LireLife106(texte, table, r);
    }
    if (c == '#' || c == 'x') {
        *format = FormatMotif::Rle;
        return LireRle(texte, table, r);
    }
    *format = FormatMotif::Cells;
    return LireCells(texte, table, r);
}

}  // namespace

LectureMotif LireMotifTousFormats(FILE* f, int16_t* table) {
    FormatMotif format;
    return LireMotifTousFormats(f, table, &format);
}

LectureMotif LireMotifTousFormats(FILE* f, int16_t* table, FormatMotif* format,
                                  RapportLecture* rapport) {
    RapportLecture ici;
    RapportLecture* r = rapport ? rapport : &ici;
    Debut debut;
    int c = std::getc(f);
    for (; c != EOF && EstBlanc(static_cast<char>(c)); c = std::getc(f)) debut.sauter(c);
    LectureMotif lu = lire_format(f, c, table, format, r);
    debut.decaler(r);
    return lu;
}

std::string EcrireMotif(const int16_t* table, FormatMotif format) {
    switch (format) {
        case FormatMotif::Rle:
            return EcrireRle(table);
        case FormatMotif::Cells:
            return EcrireCells(table);
        case FormatMotif::Life106:
            return EcrireLife106(table);
        case FormatMotif::Jeuvie:
            break;
    }
    char texte[kTailleMotif];
    size_t n = FormaterMotif(table, texte, sizeof texte);
    return std::string(texte, n);
}
