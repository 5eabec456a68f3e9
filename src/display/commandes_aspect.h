// The commands of the look dialogs and of the arc drawing choice.
#pragma once

struct TModele;

void InstalleCommandesAspect(TModele& m);
