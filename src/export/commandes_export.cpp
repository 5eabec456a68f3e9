#include "export/commandes_export.h"

#include "export/sortie_dxf.h"
#include "model/modele.h"

void InstalleCommandesExport(TModele& m) {
  TCommandes& c = m.Commandes;
  c.Definit("menCréeFichDXF", [&m] { menCréeFichDXF_Click(m); });
}
