// The menu commands of graph editing and checking, and the hooks of the
// other subsystems that editing fills.
#pragma once

struct TModele;

void InstalleCommandesEdition(TModele& m);
