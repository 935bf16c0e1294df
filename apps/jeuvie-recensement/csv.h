// csv: the census's file of one line a start, written under a temporary
// name beside the target and renamed onto it once whole, as the game's
// saves are: an interrupted census never leaves a half-written line, and a
// signal that ends the program removes the temporary file.
#pragma once

#include <cstdio>
#include <string>

#include "departs.h"
#include "regle/destin.h"

extern const char kEnteteCsv[];  // the header line, its line end included

void AjouterLigneCsv(std::string& texte, const Depart& d, const Destin& destin);  // one line appended

class FichierCsv {
  public:
    bool ouvrir(const std::string& chemin);  // the temporary file made, the header written
    bool ecrire(const std::string& texte);   // whole lines
    bool terminer();                         // synced, closed and renamed onto the target
    void abandonner();                       // removed, the target left as it was
    ~FichierCsv() { abandonner(); }

  private:
    std::string chemin_, temporaire_;
    std::FILE* f_ = nullptr;
    int garde_ = -1;
    bool ok_ = true;
};
