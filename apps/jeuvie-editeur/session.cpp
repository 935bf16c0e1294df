// session: the program's editor, the one object of the program's own: it
// lives from the program's start to its end.
#include "session.h"

namespace {

Editeur editeur;

}  // namespace

Editeur& session_editeur() { return editeur; }
