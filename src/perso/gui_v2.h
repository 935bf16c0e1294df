// gui_v2: graphics start-up and the polled widget toolkit for 640 x 480 x 16.
//
// Widgets are plain classes set up by init (no constructors or destructors);
// the application polls their hit tests, which read the mouse through
// mouse_v2. Every drawing hides the pointer with CacheMouse and shows it again
// with AfficheMouse, except the help panel's and the combo list's field.
#pragma once

#include "perso/gui_v2/graph.h"      // InitGraph, Gray50, Gray20
#include "perso/gui_v2/objet.h"      // base widget: rectangle, flags, saved areas, hit tests
#include "perso/gui_v2/button.h"     // push button
#include "perso/gui_v2/fenetre.h"    // windows: fenetre, fenetretxt, fenetre1, fenetre2
#include "perso/gui_v2/aide.h"       // help panel
#include "perso/gui_v2/checkbox.h"   // check box
#include "perso/gui_v2/radio.h"      // radio button and group
#include "perso/gui_v2/text.h"       // masked text field
#include "perso/gui_v2/combolist.h"  // combo list
