#include "timetables/optimisation_horaire.h"

#include <optional>
#include <unordered_map>
#include <vector>

#include "display/vue.h"
#include "editing/elimination.h"
#include "editing/elimination_groupee.h"
#include "editing/primitives_graphe.h"
#include "model/arc_horaire.h"
#include "model/classes_modes.h"
#include "model/modele.h"
#include "paths/arcs_minimaux.h"
#include "model/modes.h"
#include "model/modes_noeuds.h"
#include "platform/texte.h"

namespace {

// What the removal test needs of each node's arcs, kept up to date as the
// nodes go: the arcs at the node, those of them that are permanent or of an
// untimetabled mode, and per minute the direct-mode arrivals there and the
// direct-mode departures from there. Nodes are known by their index when
// the optimisation starts, arcs by theirs; a removal takes its arcs away
// from the other ends' counts.
class TPassages {
 public:
  TPassages(const TModele& m, int16_t modeDirect) : nbNoeuds_(m.NbNoeuds) {
    const auto n = static_cast<std::size_t>(m.NbNoeuds) + 1;
    nbArcs_.assign(n, 0);
    nbPermanents_.assign(n, 0);
    sansSuite_.assign(n, 0);
    minutes_.resize(n);
    std::vector<int32_t> compte(n + 1, 0);
    auto dedans = [&](int32_t i) { return i >= 1 && i <= m.NbNoeuds; };
    for (int32_t k = 1; k <= m.NbArcs; ++k) {
      const TArc& a = m.Arcs[k];
      TArcSuivi s{a.IndiceDe, a.IndiceVers, !EstModeHoraire(m, a.Mode) || !EstHoraire(a), a.Mode == modeDirect,
                  a.HeureDepart, a.HeureArrivee};
      arcs_.push_back(s);
      for (int32_t i : Extremites(s))
        if (dedans(i)) ++compte[i];
      Compte(s, +1);
    }
    debut_.assign(n + 1, 0);
    for (std::size_t i = 1; i <= n; ++i) debut_[i] = debut_[i - 1] + compte[i - 1];
    liste_.resize(static_cast<std::size_t>(debut_[n]));
    std::vector<int32_t> pos(debut_.begin(), debut_.end() - 1);
    for (std::size_t k = 0; k < arcs_.size(); ++k)
      for (int32_t i : Extremites(arcs_[k]))
        if (dedans(i)) liste_[pos[i]++] = static_cast<int32_t>(k);
  }

  // The test as a scan of the arcs would make it.
  bool DePassage(int32_t n) const { return nbArcs_[n] > 0 && nbPermanents_[n] == 0 && sansSuite_[n] == 0; }

  void Retire(int32_t n) {
    for (int32_t p = debut_[n]; p < debut_[n + 1]; ++p) {
      TArcSuivi& s = arcs_[static_cast<std::size_t>(liste_[p])];
      if (s.retire) continue;
      Compte(s, -1);
      s.retire = true;
    }
  }

 private:
  struct TArcSuivi {
    int32_t de, vers;
    bool permanent, direct;
    int16_t depart, arrivee;
    bool retire = false;
  };
  struct TMinute {
    int32_t arrivees = 0, departs = 0;
  };

  // Each end once: an arc from a node to itself counts once there.
  static std::vector<int32_t> Extremites(const TArcSuivi& s) {
    if (s.de == s.vers) return {s.de};
    return {s.de, s.vers};
  }

  void Compte(const TArcSuivi& s, int32_t sens) {
    for (int32_t i : Extremites(s)) {
      if (i < 1 || i > nbNoeuds_) continue;
      nbArcs_[i] += sens;
      if (s.permanent) nbPermanents_[i] += sens;
    }
    if (!s.direct) return;
    if (s.vers >= 1 && s.vers <= nbNoeuds_) Change(s.vers, s.arrivee, sens, 0);
    if (s.de >= 1 && s.de <= nbNoeuds_) Change(s.de, s.depart, 0, sens);
  }

  void Change(int32_t i, int16_t minute, int32_t arrivees, int32_t departs) {
    TMinute& t = minutes_[static_cast<std::size_t>(i)][minute];
    const bool avant = t.arrivees > 0 && t.departs == 0;
    t.arrivees += arrivees;
    t.departs += departs;
    sansSuite_[i] += (t.arrivees > 0 && t.departs == 0) - avant;
  }

  int32_t nbNoeuds_;
  std::vector<TArcSuivi> arcs_;
  std::vector<int32_t> nbArcs_, nbPermanents_, sansSuite_;
  std::vector<std::unordered_map<int16_t, TMinute>> minutes_;
  std::vector<int32_t> debut_, liste_;
};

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
  TPassages passages(m, m.ModeAutorail75().Code);
  // Nothing is drawn meanwhile, so the arrays may be compacted once at the
  // end; a code shared by two nodes makes each removal the plain one.
  std::optional<TEliminationGroupee> groupee;
  if (TEliminationGroupee::Possible(m)) groupee.emplace(m);
  bool elimine = false;
  // Removing a node at once moves the later ones down one index: n walks
  // the current indices, `origine` the indices the optimisation started
  // with, which the grouped removal keeps until its end.
  int32_t n = 1;
  for (int32_t origine = 1, nbOrigine = m.NbNoeuds; origine <= nbOrigine; ++origine) {
    const int32_t ici = groupee ? origine : n;
    const std::string nom = TexteFixe(m.Noeuds[ici].Nom, 50);
    m.Plateforme.TextePanneau(5, "Examine " + nom);
    if (passages.DePassage(origine)) {
      m.Message = "Etes-vous d'accord pour éliminer le noeud " + nom + " ?";
      if (!demande || m.Plateforme.MsgBox(m.Message, TBoutons::OuiNon, TIcone::Aucune, "Elimination d'un noeud") ==
                          TReponse::Oui) {
        passages.Retire(origine);
        if (groupee) {
          groupee->Elimine(origine);
        } else {
          ElimineNoeud(m, m.Noeuds[n].Code);
          ImplementeIndicesArcs(m);
        }
        elimine = true;
        const int32_t nbNoeuds = groupee ? groupee->NbNoeuds() : m.NbNoeuds;
        const int32_t nbArcs = groupee ? groupee->NbArcs() : m.NbArcs;
        m.Plateforme.TextePanneau(1, TexteGeneral(nbNoeuds, false) + " noeuds ");
        m.Plateforme.TextePanneau(2, TexteGeneral(nbArcs, false) + " arcs ");
        continue;
      }
    }
    ++n;
  }
  if (groupee) groupee->Termine();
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
