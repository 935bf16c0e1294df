// mouse_v2: thin functions over the DOS mouse driver (interrupt 33h).
//
// Each function fills the toolkit's own register pack (mouse_v2_registres.h)
// with one service and its inputs, calls the driver once, and copies the
// answer into the globals below.
// The rectangle tests read the mouse once and compare with signed bounds,
// every bound included. No function checks for a driver; the one error is
// InitMouse's, when no mouse or key can ever come: no window, no terminal on
// standard input and no simulated input (platform/testing.h). The program
// then ends with status 1, saying so on standard error, before it draws a
// screen that nobody could use.
#pragma once

#include <cstdint>

extern int16_t position_x;   // pointer x of the last reading, in pixels
extern int16_t position_y;   // pointer y of the last reading, in pixels
extern int16_t bouton;       // buttons of the last reading: bit 0 left, 1 right, 2 middle
extern int16_t CACHE_MOUSE;  // show/hide counter: 0 or more shown, below 0 hidden

void InitMouse();                                                      // reset (0); CACHE_MOUSE = -1; ends without input
void FenetreMouseX(int16_t xmin, int16_t xmax);                        // horizontal range (7)
void FenetreMouseY(int16_t ymin, int16_t ymax);                        // vertical range (8)
void FenetreMouseXY(int16_t xmin, int16_t ymin, int16_t xmax, int16_t ymax);  // both ranges
void BlackFenetreMouseXY(int16_t xmin, int16_t ymin, int16_t xmax, int16_t ymax);  // exclusion area (10h)
void VitesseMouse(int16_t vx, int16_t vy);                             // mickeys per 8 pixels (0Fh)
void InitVitesseMouse();                                               // the driver's default 8, 16
void AfficheMouse();                                                   // show request (1); CACHE_MOUSE + 1
void CacheMouse();                                                     // hide request (2); CACHE_MOUSE - 1
void AfficheMouseAll();                                                // show until CACHE_MOUSE >= 0
void CacheMouseAll();                                                  // hide until CACHE_MOUSE <= -1
int16_t MouseX();                                                      // query; x
int16_t MouseY();                                                      // query; y
int16_t MouseBouton();                                                 // query; buttons
void EtatMouse();                                                      // query; all three globals
void PositionMouse(int16_t x, int16_t y);                              // move the pointer (4)
int16_t BoutonGauche();                                                // 1 when the left button alone is down
int16_t BoutonDroite();                                                // 1 when the right button alone is down
int16_t DoubleBouton();                                                // 1 when left and right are down together
int16_t BoutonGaucheXY(int16_t x1, int16_t y1, int16_t x2, int16_t y2);  // left alone, pointer inside
int16_t BoutonDroiteXY(int16_t x1, int16_t y1, int16_t x2, int16_t y2);  // right alone, pointer inside
int16_t BoutonXY(int16_t x1, int16_t y1, int16_t x2, int16_t y2);        // any button, pointer inside
int16_t CurseurXY(int16_t x1, int16_t y1, int16_t x2, int16_t y2);       // pointer inside, any buttons
