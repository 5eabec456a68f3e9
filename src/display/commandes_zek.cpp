#include "display/commandes_zek.h"

#include "display/menus_zek.h"
#include "editing/teste_graphe.h"
#include "indicators/commandes_criteres.h"
#include "model/commandes_fichiers.h"
#include "model/demarrage.h"
#include "model/modele.h"
#include "model/modes.h"
#include "model/zekop.h"
#include "paths/arcs_minimaux.h"
#include "paths/commandes_calcul_chemins.h"
#include "paths/lancement.h"
#include "paths/resultats_chemins.h"
#include "timetable_paths/commandes_horaires.h"

namespace {

// "&Ouvrir... ": both files asked for, the second even when the first was
// cancelled; the two chosen are the ones loaded.
void Ouvre(TModele& m) {
  TConfigurationGraphe& c = m.ConfigurationGraphe;
  std::string noeuds = c.FichierNoeudsACharger, arcs = c.FichierArcsACharger;
  ChoisitFichierNoeuds(m, noeuds, m.RepertoireNoeuds);
  ChoisitFichierArcs(m, arcs, m.RepertoireArcs);
  if (noeuds.empty() || arcs.empty()) return;
  c.FichierNoeudsACharger = noeuds;
  c.FichierArcsACharger = arcs;
  m.Affichage.Fenetre.Rafraichit();
  InitialiseModes(m);
  m.DonneesChargees = true;
  // The load builds the minimal-arc matrix, enables the main window's
  // graph and indicator menus and hides "Ok" of the partial networks.
  ChargeJeuChoisi(m);
}

// "&Changer la valuation (temps par défaut)...": the options dialog on
// whichever tab it shows, then its valuation applied unless it was
// cancelled. The settings keep their valuation.
void ChangeValuation(TModele& m) {
  m.Annulation = false;
  m.Commandes.Execute("frmOptions");
  if (m.Annulation) return;
  TSablier sablier(m.Plateforme);
  AppliqueValuationChoisie(m);
}

// A name written by a reload or a zoom, or the main window's default name
// before any.
std::string NomEcrit(const std::string& nom, const char* defaut) { return nom.empty() ? defaut : nom; }

}  // namespace

void InstalleCommandesZek(TModele& m) {
  std::vector<TElementMenu> arbre = ArbreMenusZek();
  for (TElementMenu& e : arbre) e.Nom = NomZek(e.Nom);
  DeclareMenus(m.Menus, arbre);
  auto c = [&m](const std::string& nom, TCommandes::TCommande commande) {
    m.Commandes.Definit(NomZek(nom), std::move(commande));
  };
  c("menOuvrir", [&m] { Ouvre(m); });
  c("menTestValiditéFichiers", [&m] { TesteValiditeGraphe(m, TEtatTesteGraphe{}); });
  c("menChangerValuation", [&m] { ChangeValuation(m); });
  // The results dialog is not opened after these runs.
  c("menUneFois", [&m] { CalculeCheminsMinimaux(m, false, kPrefixeZek); });
  c("menAdaptationFloydPL", [&m] { CalculeCheminsMinimaux(m, true, kPrefixeZek); });
  c("menRécupTracés", [&m] { RecupereTraces(m, kPrefixeZek); });
  // The constraint flags stay as earlier commands left them.
  c("menCheminsSurIntervalleHoraire", [&m] {
    if (m.Options.ChapHeur) LanceCalculCheminsMinimaux(m);
  });
  c("menTMSurIntervalleHoraire", [&m] { CalculeTempsMinimauxSurIntervalle(m); });
  // The mouse tools and the node picking stay as they are.
  c("menVisuMatChMin", [&m] {
    MontreCadresDesOptionsCM(m);
    Appelle(m.FormCM.Services.Montre);
  });
  c("menEditNoeuds", [&m] { EnregistreNoeudsSous(m, NomEcrit(m.FichierNoeudsEcrit, "n000.dat")); });
  c("menEditArcs", [&m] { EnregistreArcsSous(m, NomEcrit(m.FichierArcsEcrit, "a000.dat")); });
  c("menTormelLongueurs", [&m] { ValeursNodales(m, "Distance"); });
  c("menTormelTemps", [&m] { ValeursNodales(m, "Temps"); });
  c("menValuation", [&m] { m.Commandes.Execute("frmOptions"); });
  c("menAPropos", [&m] { MontreAPropos(m); });
}

void ExecuteCommandeZek(TModele& m, const std::string& nom) {
  switch (RouteMenuZek(nom)) {
    case TRouteZek::Zek: m.Commandes.Execute(NomZek(nom)); break;
    case TRouteZek::VyrZek: m.Commandes.Execute(nom); break;
    case TRouteZek::Aucune: break;
  }
}
