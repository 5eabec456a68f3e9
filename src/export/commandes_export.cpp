#include "export/commandes_export.h"

#include "export/graphe_tlp.h"
#include "export/morceaux_dxf.h"
#include "export/sortie_dxf.h"
#include "model/modele.h"

void InstalleCommandesExport(TModele& m) {
  TCommandes& c = m.Commandes;
  c.Definit("menCréeFichDXF", [&m] { menCréeFichDXF_Click(m); });
  c.Definit("menEditGrapheTLP", [&m] { menEditGrapheTLP_Click(m); });
  // While "DXF couleurs noeuds" is ticked the arc drawing keeps the class
  // pieces and has them written after each mode.
  m.DessinArcs.TraceArcCouleursClasses = [](TModele& mo, int32_t de, int32_t vers) {
    TraceArcCouleursClasses(mo, de, vers);
  };
  m.DessinArcs.EcritArcsCouleursNoeudsDXF = [](TModele& mo, const std::string& nomMode) {
    EcritArcsCouleursNoeudsDXF(mo, nomMode);
  };
}
