// mouse_v2_registres: the mouse module's register pack, kept inside the
// toolkit. No application reads it, so it is not installed, and it lives in
// the toolkit's namespace: a program's own global `reg` meets it neither when
// it compiles nor when it links.
#pragma once

#include "platform/dos.h"

namespace perso {

extern REGPACK reg;  // the one register pack of every driver call: holds its answer after each

}  // namespace perso
