// demarrage: the start of a toolkit application: its window's title, the
// graphics mode and the mouse with its pointer shown.
#pragma once

// False, the graphics mode closed again and sans_entree said on standard
// error, when neither a window nor a terminal can give the program its keys
// and its mouse: its loop would wait for ever.
bool demarrer_application(const char* titre, const char* sans_entree);
