// The commands of the look dialogs, the arc drawing choice, the display
// spaces and the view angles.
#pragma once

struct TModele;

void InstalleCommandesAspect(TModele& m);
