#include "paths/commandes_calcul_chemins.h"

#include "model/ecrivains.h"
#include "model/fichiers.h"
#include "model/modele.h"
#include "paths/flux.h"
#include "paths/hierarchies.h"
#include "paths/lancement.h"
#include "paths/recuperation.h"

namespace {

// Some ordered pair of the graph in use has no path.
bool PaireSansChemin(const TModele& m) {
  const int32_t n = m.NbNoeuds;
  const TMatriceDense<TCheminMinimal>& c = m.Chemins.CheMin;
  if (c.Cote() != static_cast<std::size_t>(n) + 1) return false;
  for (int32_t i = 1; i <= n; ++i) {
    const TCheminMinimal* ci = c.Ligne(i);
    for (int32_t j = 1; j <= n; ++j)
      if (ci[j].Valeur == 32000.0) return true;
  }
  return false;
}

}  // namespace

void CalculeCheminsMinimaux(TModele& m, bool adaptationPL, const std::string& fenetre) {
  m.AdaptationPL = adaptationPL;
  LanceCalculCheminsMinimaux(m);
  m.Menus.Active(fenetre + "menRécupTracés", true);
  m.Menus.Active(fenetre + "menVisuMatChMin", true);
  m.Menus.Active(fenetre + "menGravit", true);
  if (m.Valuation == "Temps") m.Menus.Active(fenetre + "menConnexions", true);
}

void menUneFois_Click(TModele& m) {
  CalculeCheminsMinimaux(m, false, "");
  m.Commandes.Execute("menVisuMatChMin");
}

void menAdaptationFloydPL_Click(TModele& m) { CalculeCheminsMinimaux(m, true, ""); }

void menSomChem_Click(TModele& m) {
  // Without a run on the graph in use there is no sum to write.
  if (!LanceCalculCheminsMinimaux(m)) return;
  CalculeSommeCheminsMinimaux(m);
  TCalculChemins& e = m.CalculChemins;
  e.FichierResultat = m.RepertoireTravail + "/NoeudVal.dat";
  // The file keeps its single-precision figure; only the total is exact.
  if (!EcritValeurSeule(m, static_cast<float>(e.SommeCheminsMinimaux), e.FichierResultat)) return;
  // The file keeps its 0, which callers read; the user is told it is no sum.
  if (PaireSansChemin(m)) {
    m.Message =
        "Certaines paires de noeuds ne sont reliées par aucun chemin : la somme des plus courts chemins "
        "n'est pas définie et le fichier porte 0.";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Somme des plus courts chemins");
  }
  OuvreEditeurTexte(m, e.FichierResultat);
}

// The criterion dialog sets Annulation when "Annuler" closes it: then no
// hierarchy runs.
static bool CritereAccepte(TModele& m) {
  m.Annulation = false;
  Appelle(m.CalculChemins.Services.AfficheCritOptArcs, m);
  return !m.Annulation;
}

void menDestructionRes_Click(TModele& m) {
  if (!HierarchiePermise(m) || !CritereAccepte(m)) return;
  HierarchiseArcs(m);
}

void menHiérarchNoeuds_Click(TModele& m) {
  if (!HierarchiePermise(m) || !CritereAccepte(m)) return;
  HierarchiseNoeuds(m);
}

void RecupereTraces(TModele& m, const std::string& fenetre) {
  if (!RecupereTracesCheminsMinimaux(m)) return;
  m.Menus.Active(fenetre + "menVisuMatChMin", true);
  m.Menus.Active(fenetre + "menGravit", true);
}

void menRécupTracés_Click(TModele& m) { RecupereTraces(m, ""); }

void menConnexions_Click(TModele& m) { CalculeTempsConnexionParArc(m); }

void menEdition_Click(TModele& m) {
  TCalculChemins& e = m.CalculChemins;
  // An empty file would pass for a result where nothing was assigned.
  if (e.MatFluxOD.N() == 0) {
    m.Message = "Aucune affectation à éditer : lancez d'abord « Démarrage » sous « Affectation ».";
    m.Plateforme.MsgBox(m.Message, TBoutons::OK, TIcone::Exclamation, "Affectation");
    return;
  }
  TSablier sablier(m.Plateforme);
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
