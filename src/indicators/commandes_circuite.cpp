/*
 * Binds each circuity, mean-speed, homogeneity and alpha command name to an action on the model.
 * Thirteen of the fifteen actions are ParNoeud instances: the indicator fills ValeursIndicateur,
 * and only when it returns true are the values written and opened through EcritValeursNoeuds. The
 * homogeneity and alpha commands are bound directly and handle their own output.
 */
#include "indicators/commandes_circuite.h"

#include "indicators/circuite.h"
#include "indicators/vitesses.h"
#include "model/ecrivains.h"
#include "model/fichiers.h"
#include "model/modele.h"

namespace {

// The per-node value of the indicator to "NoeudVal.dat" in the working
// folder, opened in the editor.
void EcritValeursNoeuds(TModele& m) {
  TCalculChemins& e = m.CalculChemins;
  // The path is stored in CalculChemins before the write, so it names this file whether or not the
  // write succeeds.
  e.FichierResultat = m.RepertoireTravail + "/NoeudVal.dat";
  if (EcritFichierNoeudVal(m, e.ValeursIndicateur, e.FichierResultat)) OuvreEditeurTexte(m, e.FichierResultat);
}

// The arcs' straight-line lengths first for the indicators that add them up.
template <bool (*Calcul)(TModele&), bool ArcsEuclidiens = false>
void ParNoeud(TModele& m) {
  // ArcsEuclidiens is a template constant, fixed per instance; the four sinuosity and chaining
  // commands pass true, and the call may ask the user to remove disconnected arcs before the
  // indicator runs.
  if (ArcsEuclidiens) CalculeDistancesEuclidiennesArcs(m);
  if (Calcul(m)) EcritValeursNoeuds(m);
}

}  // namespace

void InstalleCommandesCircuite(TModele& m) {
  struct TCommande {
    const char* Nom;
    void (*Action)(TModele&);
  };
  // Static and constexpr, so the table is built once.
  static constexpr TCommande kCommandes[] = {
      {"menLCK_LE", ParNoeud<CalculeCircuiteVolOiseauKm>},
      {"menLCK_LECK", ParNoeud<CalculeCircuiteSinuositeKm, true>},
      {"menLECK_LE", ParNoeud<CalculeCircuiteEnchainementsKm, true>},
      {"menLCT_LE", ParNoeud<CalculeCircuiteVolOiseauTemps>},
      {"menLCT_LECT", ParNoeud<CalculeCircuiteSinuositeTemps, true>},
      {"menLECT_LE", ParNoeud<CalculeCircuiteEnchainementsTemps, true>},
      {"menLCT_LCK", ParNoeud<CalculeEcartLogiquesTempsKm>},
      {"menMinTemps", ParNoeud<LanceVitesseMoyenneEffectiveTemps>},
      {"menMinKm", ParNoeud<LanceVitesseMoyenneEffectiveKm>},
      {"menMinTemps2", ParNoeud<LanceMoyenneVitessesMoyennesTemps>},
      {"menMinKm2", ParNoeud<LanceMoyenneVitessesMoyennesKm>},
      {"menMinTemps3", ParNoeud<LanceVitesseMoyenneEuclidienneTemps>},
      {"menMinKm3", ParNoeud<LanceVitesseMoyenneEuclidienneKm>},
      {"menHomogénéité", CalculeHomogeneite},
      {"menAlpha", CalculeIndiceAlpha},
  };
  // Each command captures the model by reference, so the model must outlive the command table.
  for (const TCommande& c : kCommandes) m.Commandes.Definit(c.Nom, [&m, action = c.Action] { action(m); });
}
