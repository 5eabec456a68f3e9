#include "paths/commandes_calcul_chemins.h"

#include "model/ecrivains.h"
#include "model/fichiers.h"
#include "model/modele.h"
#include "paths/flux.h"
#include "paths/hierarchies.h"
#include "paths/lancement.h"
#include "paths/recuperation.h"

namespace {

void ActiveMenusResultats(TModele& m) {
  m.Menus.Active("menRécupTracés", true);
  m.Menus.Active("menVisuMatChMin", true);
  m.Menus.Active("menGravit", true);
  if (m.Valuation == "Temps") m.Menus.Active("menConnexions", true);
}

}  // namespace

void menUneFois_Click(TModele& m) {
  m.AdaptationPL = false;
  LanceCalculCheminsMinimaux(m);
  ActiveMenusResultats(m);
  m.Commandes.Execute("menVisuMatChMin");
}

void menAdaptationFloydPL_Click(TModele& m) {
  m.AdaptationPL = true;
  LanceCalculCheminsMinimaux(m);
  ActiveMenusResultats(m);
}

void menSomChem_Click(TModele& m) {
  // Without a run on the graph in use there is no sum to write.
  if (!LanceCalculCheminsMinimaux(m)) return;
  CalculeSommeCheminsMinimaux(m);
  TCalculChemins& e = m.CalculChemins;
  e.FichierResultat = m.RepertoireTravail + "/NoeudVal.dat";
  // The file keeps its single-precision figure; only the total is exact.
  if (EcritValeurSeule(m, static_cast<float>(e.SommeCheminsMinimaux), e.FichierResultat))
    OuvreEditeurTexte(m, e.FichierResultat);
}

void menDestructionRes_Click(TModele& m) {
  if (!HierarchiePermise(m)) return;
  Appelle(m.CalculChemins.Services.AfficheCritOptArcs, m);
  HierarchiseArcs(m);
}

void menHiérarchNoeuds_Click(TModele& m) {
  if (!HierarchiePermise(m)) return;
  Appelle(m.CalculChemins.Services.AfficheCritOptArcs, m);
  HierarchiseNoeuds(m);
}

void menRécupTracés_Click(TModele& m) {
  if (!RecupereTracesCheminsMinimaux(m)) return;
  m.Menus.Active("menVisuMatChMin", true);
  m.Menus.Active("menGravit", true);
}

void menConnexions_Click(TModele& m) { CalculeTempsConnexionParArc(m); }

void menEdition_Click(TModele& m) {
  TSablier sablier(m.Plateforme);
  TCalculChemins& e = m.CalculChemins;
  e.FichierResultat = m.RepertoireTravail + "/AFlux000.dat";
  ConvertitMatriceFluxEnListe(m);
  if (EcritFichierArcVal(m, TChoixDispositionArcVal{}, e.FichierResultat)) OuvreEditeurTexte(m, e.FichierResultat);
}

void InstalleCommandesCalculChemins(TModele& m) {
  TCommandes& c = m.Commandes;
  c.Definit("menUneFois", [&m] { menUneFois_Click(m); });
  c.Definit("menAdaptationFloydPL", [&m] { menAdaptationFloydPL_Click(m); });
  c.Definit("menSomChem", [&m] { menSomChem_Click(m); });
  c.Definit("menDestructionRes", [&m] { menDestructionRes_Click(m); });
  c.Definit("menHiérarchNoeuds", [&m] { menHiérarchNoeuds_Click(m); });
  c.Definit("menRécupTracés", [&m] { menRécupTracés_Click(m); });
  c.Definit("menConnexions", [&m] { menConnexions_Click(m); });
  c.Definit("menEdition", [&m] { menEdition_Click(m); });
}
