#include "display/commandes_aspect.h"

#include "display/aspect_arcs.h"
#include "display/aspect_noeuds.h"
#include "display/trace_arcs.h"
#include "model/modele.h"

void InstalleCommandesAspect(TModele& m) {
  TCommandes& c = m.Commandes;
  c.Definit("menOptionsAffichageVilles", [&m] { menOptionsAffichageVilles_Click(m); });
  c.Definit("menArcsTrajets", [&m] { menArcsTrajets_Click(m); });
  c.Definit("menTraceTrajets", [&m] { menTraceTrajets_Click(m); });
}
