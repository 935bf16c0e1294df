// fichier_entier: a file written whole or not at all, at once or in pieces.
//
// The name is looked at first. A regular file, or a name not there yet, is
// replaced through a temporary file in the folder of the final target,
// written, synced to the disk and renamed over it: a reader sees the old file
// or the new one, never half of it, and on any failure the temporary file is
// removed and the target stays as it was. The old permission bits are kept;
// a new file gets 0666 less the umask. A symbolic link is followed to the
// file it names (a relative link from the link's own folder, a dangling link
// creates its target) and stays a link. A device is written directly and
// never replaced. A FIFO is written directly when the caller accepts FIFOs
// (the open then waits for a reader, as the shell's > does), and refused at
// once, without waiting, when it does not; a socket is always refused. A
// folder, a missing folder, or a file its user may not write (as "w" would
// refuse it) fails; errno then says why.
// The caller may hand a guard for the temporary file (a signal that ends the
// program removes it meanwhile); without one it is made by mkstemp alone.
// Limitations: the owner and the other hard links of a replaced file are not
// kept; at most kMaxLiens links are followed; the umask is read by setting
// it, so a new file must not be started while another thread changes it; a
// device or a FIFO written directly cannot be put back when a write fails.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// The write step, fwrite's shape: the count of items written.
using EtapeEcriture = size_t (*)(const void* donnees, size_t taille, size_t nombre, FILE* f);

size_t EcrireFichier(const void* donnees, size_t taille, size_t nombre, FILE* f);  // fwrite itself

// What removes a temporary file if a signal ends the program before it is
// renamed: creer is mkstemp on modele (which gets the name made) and puts an
// id in *garde; liberer(id) once the file is renamed or removed.
struct GardeTemporaire {
    int (*creer)(char* modele, int* garde) = nullptr;  // nullptr: mkstemp, no guard
    void (*liberer)(int garde) = nullptr;              // nullptr: nothing to release
};

struct OptionsEcriture {
    bool tubes = false;                     // a FIFO is written (else refused at once)
    EtapeEcriture ecrire = EcrireFichier;   // the write step, for tests of its failures
    GardeTemporaire garde;                  // of the temporary file
    const char* prefixe = ".jeuvie-";       // the temporary file's name, before six random characters
};

constexpr int kMaxLiens = 40;  // symbolic links followed at most (then ELOOP)

// A file written in pieces, as whole as a one-shot write: the target is
// changed only by terminer. The caller serialises the calls.
class FichierEntier {
  public:
    FichierEntier() = default;
    ~FichierEntier() { abandonner(); }
    FichierEntier(const FichierEntier&) = delete;
    FichierEntier& operator=(const FichierEntier&) = delete;

    bool ouvrir(const char* nom, const OptionsEcriture& o = {});  // ready to write; else false, errno why
    bool ecrire(const void* donnees, size_t n);  // one piece; false once any piece failed
    bool terminer();                             // synced, closed, renamed over the target; false: as it was
    void abandonner();                           // closed, the temporary file removed, the target as it was
    bool ouvert() const { return f_ != nullptr; }        // between ouvrir and terminer or abandonner
    const std::string& temporaire() const { return temporaire_; }  // its name, "" when written directly

  private:
    bool echec(int erreur);  // false, the first failure's errno kept and set

    OptionsEcriture o_;
    std::string cible_;       // the final target, links followed
    std::string temporaire_;  // the temporary file, or "" when the target is written directly
    std::FILE* f_ = nullptr;
    int garde_ = -1;
    int erreur_ = 0;          // errno of the first failure, 0 while all went well
};

// The whole of donnees written to nom at once; false (errno why) when it was not.
bool EcrireFichierEntier(const char* nom, const void* donnees, size_t n, const OptionsEcriture& o = {});
