// csv: the census's file of one line a start, streamed through the rule
// library's whole-file writer (regle/fichier_entier.h), as the game's saves
// are written: a regular file is written under a temporary name beside the
// target and renamed onto it once whole, so an interrupted census never
// leaves a half-written line, and a signal that ends the program removes the
// temporary file (signaux.h); a symbolic link is followed and kept; a device
// is written directly and never replaced; a FIFO is fed, once a reader opens it.
#pragma once

#include <string>

#include "departs.h"
#include "regle/destin.h"
#include "regle/fichier_entier.h"

extern const char kEnteteCsv[];  // the header line, its line end included

void AjouterLigneCsv(std::string& texte, const Depart& d, const Destin& destin);  // one line appended

class FichierCsv {
  public:
    bool ouvrir(const std::string& chemin);  // the target opened, the header written; else errno why
    bool ecrire(const std::string& texte);   // whole lines
    bool terminer();                         // synced, closed and renamed onto the target
    void abandonner();                       // removed, the target left as it was

  private:
    FichierEntier f_;
};
