#include "timetables/optimisation_horaire.h"

#include "display/vue.h"
#include "editing/elimination.h"
#include "editing/primitives_graphe.h"
#include "model/classes_modes.h"
#include "model/modele.h"
#include "paths/arcs_minimaux.h"
#include "model/modes.h"
#include "model/modes_noeuds.h"
#include "platform/texte.h"

namespace {

bool EstHoraire(const TArc& a) { return a.HeureDepart + a.HeureArrivee != 0; }

bool NoeudDePassage(const TModele& m, int32_t n, int16_t modeDirect) {
  bool unArc = false;
  for (int32_t k = 1; k <= m.NbArcs; ++k) {
    const TArc& a = m.Arcs[k];
    if (a.IndiceDe != n && a.IndiceVers != n) continue;
    unArc = true;
    // A permanent link, of whatever mode, is nothing a direct arc replaces.
    if (!EstModeHoraire(m, a.Mode) || !EstHoraire(a)) return false;
  }
  if (!unArc) return false;
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    const TArc& arrivee = m.Arcs[i];
    if (arrivee.Mode != modeDirect || arrivee.IndiceVers != n) continue;
    bool suite = false;
    for (int32_t j = 1; j <= m.NbArcs && !suite; ++j) {
      const TArc& depart = m.Arcs[j];
      suite = depart.Mode == modeDirect && depart.IndiceDe == n && depart.HeureDepart == arrivee.HeureArrivee;
    }
    if (!suite) return false;
  }
  return true;
}

}  // namespace

void RederiveChampsArcs(TModele& m) {
  TMode mode;
  for (int32_t k = 1; k <= m.NbArcs; ++k) {
    TArc& a = m.Arcs[k];
    if (mode.Code != a.Mode) ChercheModeParCode(m, a.Mode, mode);
    if (mode.Code != a.Mode) continue;
    a.Vitesse = mode.Vitesse;
    a.VitesseMax = mode.VitesseMax;
  }
  DefinitOrientationArcs(m);
}

void OptimiseHoraires(TModele& m) {
  m.Eliminations.SansMessageElimNoeud = true;
  const bool demande = m.Plateforme.MsgBox("Voulez-vous demander l'accord avant d'éliminer les noeud ?",
                                           TBoutons::OuiNon, TIcone::Aucune,
                                           "Elimination d'un noeud") != TReponse::Non;
  const int16_t modeDirect = m.ModeAutorail75().Code;
  bool elimine = false;
  int32_t n = 1;
  while (n <= m.NbNoeuds) {
    const std::string nom = TexteFixe(m.Noeuds[n].Nom, 50);
    m.Plateforme.TextePanneau(5, "Examine " + nom);
    if (NoeudDePassage(m, n, modeDirect)) {
      m.Message = "Etes-vous d'accord pour éliminer le noeud " + nom + " ?";
      if (!demande || m.Plateforme.MsgBox(m.Message, TBoutons::OuiNon, TIcone::Aucune, "Elimination d'un noeud") ==
                          TReponse::Oui) {
        ElimineNoeud(m, m.Noeuds[n].Code);
        ImplementeIndicesArcs(m);
        elimine = true;
        m.Plateforme.TextePanneau(1, TexteGeneral(m.NbNoeuds, false) + " noeuds ");
        m.Plateforme.TextePanneau(2, TexteGeneral(m.NbArcs, false) + " arcs ");
        // The next node now has this index.
        continue;
      }
    }
    ++n;
  }
  m.Eliminations.SansMessageElimNoeud = false;
  if (elimine) {
    // Nothing is drawn meanwhile: the view chain once, at the end.
    ProjetteNoeuds(m);
    RederiveChampsArcs(m);
    MarqueGrapheEdite(m);
    MarqueMatArcsMinPerimee(m);
  }
}

void menOptimisationHoraire_Click(TModele& m) {
  TSablier sablier(m.Plateforme);
  OptimiseHoraires(m);
  ImplementeIndicesArcs(m);
  m.Eliminations.BoutonOptimiseHorairesVisible = true;
}
