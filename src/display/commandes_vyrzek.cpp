/*
 * Binds the main window's own menu items, toolbar buttons and status-bar panels to the model's
 * command table, then has each subsystem register its commands there. Handlers reach other actions
 * by name or toolbar index through m.Commandes, so a double click on status panel 4 runs the same
 * command as the vector image menu item.
 */
#include "display/commandes_vyrzek.h"

#include "model/chargement.h"
#include "paths/commandes_calcul_chemins.h"
#include "paths/commandes_chemins.h"

#include <string>

#include "display/barre_outils.h"
#include "display/configuration_graphe.h"
#include "display/disposition.h"
#include "display/enregistre_image.h"
#include "display/image_vectorielle.h"
#include "display/redessin.h"
#include "editing/commandes_edition.h"
#include "editing/etat_edition.h"
#include "model/modele.h"

void menZoomBarreOutils_Click(TModele& m) {
  // The new state is the inverse of the current check mark; the menu, the window flag and a
  // repaint all follow that one value.
  const bool coche = !m.Menus.EstCoche("menZoomBarreOutils");
  m.Menus.Coche("menZoomBarreOutils", coche);
  m.Affichage.Fenetre.BarreDOutilsVisible = coche;
  m.Affichage.Fenetre.Rafraichit();
}

// Runs whatever toolbar button index 8 runs, so the menu item and the button behave alike.
void menZoomSouris_Click(TModele& m) { m.Commandes.ExecuteBouton(8); }

void menImageVectorielle_Click(TModele& m) { BasculeImageVectorielle(m); }

void menEffaceImage_Click(TModele& m) { EffaceImages(m); }

void menCopieImage_Click(TModele& m) {
  // With the vector image unticked there is nothing to copy and the item does nothing.
  if (m.Menus.EstCoche("menImageVectorielle")) CopieMetafichier(m);
}

void BarreDOutils_ButtonClick(TModele& m, int index) { m.Commandes.ExecuteBouton(index); }

namespace {

// The user picks a node file and an arc file, and the graph is loaded only
// when both were chosen: a cancelled chooser keeps the graph in use, its
// file names and the settings that remember them.
void ChoisitEtChargeGraphe(TModele& m) {
  // The chooser writes its picks into m.FichierNoeuds and m.FichierArcs, so the current names are
  // saved first.
  const std::string noeuds = m.FichierNoeuds;
  const std::string arcs = m.FichierArcs;
  if (!m.Commandes.Execute("ChoisitFichiersGraphe")) return;
  const std::string noeudsChoisis = m.FichierNoeuds, arcsChoisis = m.FichierArcs;
  // The previous names go back before any check, so an empty pick or a rejection by
  // AccepteFichiersGraphe leaves them unchanged; only the local copies carry the new choice.
  m.FichierNoeuds = noeuds;
  m.FichierArcs = arcs;
  if (noeudsChoisis.empty() || arcsChoisis.empty()) return;
  if (!AccepteFichiersGraphe(m, noeudsChoisis, arcsChoisis)) return;
  m.Commandes.Execute("ChargeGraphe");
}

}  // namespace

void StatusBar_PanelDblClick(TModele& m, int panneau) {
  // Panels 1 and 2 both reopen the graph choice; any panel other than 1, 2 or 4 is ignored.
  switch (panneau) {
    case 1:
    case 2: ChoisitEtChargeGraphe(m); break;
    case 4: m.Commandes.Execute("menImageVectorielle"); break;
    default: break;
  }
}

void InstalleCommandesVyrZek(TModele& m) {
  TCommandes& c = m.Commandes;
  c.Definit("menZoomBarreOutils", [&m] { menZoomBarreOutils_Click(m); });
  c.Definit("menZoomSouris", [&m] { menZoomSouris_Click(m); });
  c.Definit("menImageVectorielle", [&m] { menImageVectorielle_Click(m); });
  c.Definit("menEffaceImage", [&m] { menEffaceImage_Click(m); });
  c.Definit("menCopieImage", [&m] { menCopieImage_Click(m); });
  c.Definit("menImprimeImage", [&m] { menImprimeImage_Click(m); });
  c.Definit("menRedessine", [&m] { menRedessine_Click(m); });
  c.Definit("menModifieNoeuds", [&m] { m.Commandes.ExecuteBouton(12); });
  c.Definit("menModifieOD", [&m] { m.Commandes.ExecuteBouton(13); });
  // Toolbar clicks reach ExecuteBoutonBarreDOutils through this hook, which ExecuteBouton and
  // BarreDOutils_ButtonClick rely on.
  c.BoutonBarreDOutils = [&m](int cle) { ExecuteBoutonBarreDOutils(m, cle); };
  m.ServicesChargement.ChangeEtatEdition = [&m](const std::string& etat) { ChangeEtatEdition(m, etat); };
  InstalleConfigurationGraphe(m);
  InstalleCommandesChargement(m);
  InstalleCommandesChemins(m);
  InstalleCommandesCalculChemins(m);
  InstalleCommandesEdition(m);
}
