// The description and credits panels: small grey panels that the menu opens and closes over
// the window. They touch nothing of the exercise but lines 1 to 5 of the line buffer, where
// their text is staged.
#pragma once

#include "toolkit/toolkit.h"
#include "tutor/paneles.h"

// "Descripción": toggles List4 with its six lines. ux and uy are the layout units in twips.
void alternaDescripcion(tk::ListBox& List4, float ux, float uy, TextoPaso& textoPaso);
// "Acerca de": toggles List3 with its six lines.
void alternaCreditos(tk::ListBox& List3, float ux, float uy, TextoPaso& textoPaso);

// The panels put in their places for layout units ux and uy, as the toggles place them; their
// lines and visibility are left as they are.
void colocaDescripcion(tk::ListBox& List4, float ux, float uy);
void colocaCreditos(tk::ListBox& List3, float ux, float uy);
