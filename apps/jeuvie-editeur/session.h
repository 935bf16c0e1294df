// session: the running program's one editor. main sets it up and drives it;
// the web page's hook (lien_web) reads its start pattern. A test builds its
// own Editeur instead.
#pragma once

#include "etat.h"

Editeur& session_editeur();  // the program's editor, the same one at every call
