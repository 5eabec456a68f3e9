/*
 * Registers the handlers of the look dialogs, the arc drawing choice, the display spaces and the
 * view angles under their control names. It then chains the rotation-centre list onto the
 * node-list filler of the load services.
 */
#include "display/commandes_aspect.h"

#include "display/aspect_arcs.h"
#include "display/aspect_noeuds.h"
#include "display/parametres_vue.h"
#include "display/trace_arcs.h"
#include "model/modele.h"

void InstalleCommandesAspect(TModele& m) {
  TCommandes& c = m.Commandes;
  c.Definit("menOptionsAffichageVilles", [&m] { menOptionsAffichageVilles_Click(m); });
  c.Definit("menArcsTrajets", [&m] { menArcsTrajets_Click(m); });
  c.Definit("menTraceTrajets", [&m] { menTraceTrajets_Click(m); });
  c.Definit("menParamAffichage", [&m] { AppliqueParamAffichage(m); });
  c.Definit("menAngles", [&m] { menAngles_Click(m); });
  // The centre list of the view angles follows every load, after the lists
  // already plugged in.
  auto precedent = m.ServicesChargement.RemplitListesNoeuds;
  // The earlier filler is captured by value, so each wrap calls the one installed before it, then
  // refills the centres.
  m.ServicesChargement.RemplitListesNoeuds = [&m, precedent] {
    if (precedent) precedent();
    RemplitListeCentresRotation(m);
  };
}
