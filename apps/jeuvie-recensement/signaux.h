// signaux: the census's guard of its CSV's temporary file, without the
// platform: while the file is guarded, SIGTERM, SIGHUP or SIGQUIT (and
// SIGINT outside the census's run, whose own handler sets the stop flag
// meanwhile) removes it and then ends the program by the signal's default
// action. A signal found ignored (nohup) stays ignored; the actions found
// are put back once the file is released, unless someone replaced ours.
// Limitations: one file at a time (creer fails with EMFILE for a second);
// the signals are held back while the file is made on the calling thread
// only, so it must be made before other threads start (the census's is).
#pragma once

#include "regle/fichier_entier.h"

GardeTemporaire GardeDesSignaux();  // for OptionsEcriture::garde
