/*
 * Registers the two menu commands that test the files and remove disconnected arcs. It installs
 * the editors' hooks and lends path computation the removal of disconnected arcs.
 */
#include "editing/commandes_edition.h"

#include "editing/clic_carte.h"
#include "editing/fichier_arcs.h"
#include "editing/nettoyage.h"
#include "editing/teste_graphe.h"
#include "model/modele.h"

void InstalleCommandesEdition(TModele& m) {
  TCommandes& c = m.Commandes;
  c.Definit("menTestValiditéFichiers", [&m] { menTestValiditéFichiers_Click(m); });
  c.Definit("menElimineArcsDéconnectés", [&m] { menElimineArcsDéconnectés_Click(m); });
  InstalleEditeurs(m);
  m.CalculChemins.Services.SupprimeArcsDeconnectes = [](TModele& mo) { SupprimeArcsDeconnectes(mo); };
}
