/*
 * Registers three commands on the model's command table by control name; each captures the model
 * by reference, so the model must outlive the table.
 */
#include "paths/commandes_chemins.h"

#include "indicators/arcs_minimaux_indicateurs.h"
#include "model/modele.h"
#include "paths/arcs_minimaux.h"

void InstalleCommandesChemins(TModele& m) {
  TCommandes& c = m.Commandes;
  c.Definit("menVisuMatArcsMin", [&m] { AfficheMatriceArcsMinimaux(m); });
  // The options dialog's choice goes through ChoisitValuation, which also saves the valuation in
  // the settings, unlike AppliqueValuationChoisie.
  c.Definit("RemplisArcsMini", [&m] { ChoisitValuation(m); });
  c.Definit("PrepareMatriceArcsMinimaux", [&m] { PrepareMatriceArcsMinimaux(m); });
}
