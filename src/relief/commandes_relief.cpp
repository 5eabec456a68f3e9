/*
 * Registers the relief menu's commands under their control names and carries out the options,
 * valuation and 3-D file items. The options item runs the form "frmOptions" on tab 2. It then
 * turns the ticked boxes into a virtual speed, one minimal mode and the reference speed, and asks
 * for the forecast of how space rescales; the nodes are then projected and the map redrawn. The
 * valuation items form a radio group kept in step with Affichage.TypeRelief, and each one enables
 * or disables the trace and cost items.
 */
#include "relief/commandes_relief.h"

#include <string>

#include "display/redessin.h"
#include "display/vue.h"
#include "model/modele.h"
#include "relief/anamorphose.h"
#include "relief/contraction.h"
#include "relief/dialogue_couts.h"
#include "relief/fichier_facettes.h"
#include "relief/hauteur_arc.h"
#include "relief/trace_relief.h"

namespace {

// The radio group of the valuation items; the cost item is marked by its own handler, which also
// unmarks the three others.
const char* const kValuations[] = {"menValuationTemps", "menValuationCoût", "menValuationODVal",
                                   "menPasDeValuation"};

// One item of the radio group carries the mark.
void MarqueValuation(TModele& m, const std::string& item, const std::string& type) {
  m.Affichage.TypeRelief = type;
  for (const char* v : kValuations) m.Menus.Coche(v, item == v);
}

// True when any arc in rows 1..NbArcs carries the mode code; the size test keeps the scan inside
// Arcs when NbArcs exceeds its rows.
bool ArcDuMode(const TModele& m, int16_t code) {
  for (int32_t i = 1; i <= m.NbArcs && i < static_cast<int32_t>(m.Arcs.size()); ++i)
    if (m.Arcs[i].Mode == code) return true;
  return false;
}

}  // namespace

void menOptionsRelief_Click(TModele& m) {
  TOptions& o = m.Options;
  TRelief& r = m.Relief;
  // Cleared before the form runs, so the test below sees only what happens from this run on.
  m.Annulation = false;
  o.Onglet = 2;
  m.Commandes.Execute("frmOptions");
  TSablier sablier(m.Plateforme);
  // Each later family overrides the earlier one: with motorway and train both ticked, the virtual
  // speed is the train's.
  if (o.chkRGainVirtuel == 1) {
    r.VitesseVirtuelle = m.ModeRoute70VI().Vitesse;
    if (o.chkRAutoroute == 1) r.VitesseVirtuelle = m.ModeAutoRoute110VI().Vitesse;
    if (o.chkRTrain == 1) r.VitesseVirtuelle = m.ModeCorail110().Vitesse;
  }
  if (o.chkRReliefThématique == 1) m.Affichage.TypeRelief = "ReliefThématique";
  // The speed before this run; the forecast scales drawn distances by old / new.
  const float ancienne = m.VitesseReference;
  if (!m.Annulation) {
    // Only the first ticked family in the order TGV, motorway, train, metro sets a minimal mode
    // and the reference speed; with none ticked, the expressway speed is used only if some arc has
    // that mode, else the road one.
    r.ModeMinimalRelief1 = r.ModeMinimalRelief2 = r.ModeMinimalRelief3 = 0;
    if (o.chkRTGV == 1) {
      r.ModeMinimalRelief1 = 3;
      m.VitesseReference = m.ModeTGV220().Vitesse;
    } else if (o.chkRAutoroute == 1) {
      r.ModeMinimalRelief2 = 6;
      m.VitesseReference = m.ModeAutoRoute110VI().Vitesse;
    } else if (o.chkRTrain == 1) {
      r.ModeMinimalRelief3 = 4;
      m.VitesseReference = m.ModeCorail110().Vitesse;
    } else if (o.chkRMétro == 1) {
      r.ModeMinimalRelief3 = 8;
      m.VitesseReference = m.ModeMetro24().Vitesse;
    } else {
      m.VitesseReference = ArcDuMode(m, m.ModeVoieExpress90VI().Code) ? m.ModeVoieExpress90VI().Vitesse
                                                                        : m.ModeRoute70VI().Vitesse;
    }
    // Sample nodes that give no distance end the command without a word
    // and without the redraw.
    if (!PrevoitContractionEspace(m, ancienne)) return;
    if (m.Menus.EstCoche("menValuationCoût")) menCoûts_Click(m);
  }
  // Projection and redraw run whether the form was cancelled or not.
  ProjetteNoeuds(m);
  RedessineCarte(m);
  // The redraw's progress empties the status panel: the forecast is shown
  // again so that the user reads it.
  if (!m.Annulation) m.Plateforme.TextePanneau(5, m.Message);
}

void menValuationTemps_Click(TModele& m) {
  MarqueValuation(m, "menValuationTemps", "Temps");
  m.Menus.Active("menCoûts", false);
}

void menValuationODVal_Click(TModele& m) {
  MarqueValuation(m, "menValuationODVal", "BaséSurArcVal");
  m.Menus.Active("menTraceRelief", true);
  m.Menus.Active("menTraceTrajets", true);
  m.Menus.Active("menCoûts", false);
}

void menPasDeValuation_Click(TModele& m) {
  MarqueValuation(m, "menPasDeValuation", "PasDeValuation");
  m.Menus.Active("menTraceRelief", true);
  m.Menus.Active("menTraceTrajets", true);
  m.Menus.Active("menCoûts", false);
}

void menFichierRelief3d_Click(TModele& m) {
  const bool marque = m.Menus.EstCoche("menFichierRelief3d");
  m.Affichage.TypeRelief = marque ? "Temps" : "FichierRelief3D";
  m.Menus.Coche("menFichierRelief3d", !marque);
}

// The commands capture m by reference, so the model must outlive the registry; the facet file is
// implemented only when it was read.
void InstalleCommandesRelief(TModele& m) {
  TCommandes& c = m.Commandes;
  c.Definit("menOptionsRelief", [&m] { menOptionsRelief_Click(m); });
  c.Definit("menValuationTemps", [&m] { menValuationTemps_Click(m); });
  c.Definit("menValuationCoût", [&m] { menValuationCoût_Click(m); });
  c.Definit("menValuationODVal", [&m] { menValuationODVal_Click(m); });
  c.Definit("menPasDeValuation", [&m] { menPasDeValuation_Click(m); });
  c.Definit("menFichierRelief3d", [&m] { menFichierRelief3d_Click(m); });
  c.Definit("menCoûts", [&m] { menCoûts_Click(m); });
  c.Definit("menTraceRelief", [&m] { menTraceRelief_Click(m); });
  c.Definit("menCouleur", [&m] { menCouleur_Click(m); });
  c.Definit("menAnamorphose", [&m] { menAnamorphose_Click(m); });
  InstalleHauteursRelief(m);
  m.ServicesChargement.LitEtImplementeFacettes = [&m](const std::string& chemin) {
    if (LitFichierFacettes(m, chemin)) ImplementeFacettes(m);
  };
}
