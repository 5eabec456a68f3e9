// The export items of the main window's menus, registered by control name.
#pragma once

struct TModele;

void InstalleCommandesExport(TModele& m);
