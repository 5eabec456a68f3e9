/*
 * Replays a series of single-node removals on index arrays and leaves the model untouched until
 * Termine. The constructor maps each arc's end codes to node indices and builds, for each node,
 * the list of its arcs. Elimine simulates the move of the last arc into each freed slot through
 * place_ and arcA_. Termine then moves the node and arc fields, sets the arc indices and re-points
 * the value records. Call Possible first, then Elimine with original indices, then Termine.
 */
#include "editing/elimination_groupee.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "editing/primitives_graphe.h"
#include "editing/renumerotation_noeuds.h"
#include "model/modele.h"
#include "model/progression.h"
#include "platform/texte.h"

namespace {

// +0.0 stands for both zeros, so that the map agrees with ==.
double CleCode(double code) { return code + 0.0; }

std::unordered_map<double, int32_t> IndicesParCode(const TModele& m) {
  std::unordered_map<double, int32_t> indices;
  indices.reserve(static_cast<std::size_t>(m.NbNoeuds));
  // emplace keeps the first node of a duplicated code, so the map ends up smaller than NbNoeuds;
  // Possible relies on this.
  for (int32_t n = 1; n <= m.NbNoeuds; ++n) indices.emplace(CleCode(m.Noeuds[n].Code), n);
  return indices;
}

}  // namespace

bool TEliminationGroupee::Possible(const TModele& m) {
  // A NaN code never equals itself, so it could never be found by code.
  for (int32_t n = 1; n <= m.NbNoeuds; ++n)
    if (std::isnan(m.Noeuds[n].Code)) return false;
  return IndicesParCode(m).size() == static_cast<std::size_t>(m.NbNoeuds);
}

TEliminationGroupee::TEliminationGroupee(TModele& m)
    : m_(m), nbNoeuds0_(m.NbNoeuds), nbArcs0_(m.NbArcs), nbNoeuds_(m.NbNoeuds), nbArcs_(m.NbArcs) {
  const auto n = static_cast<std::size_t>(nbNoeuds0_) + 1;
  const auto a = static_cast<std::size_t>(nbArcs0_) + 1;
  const std::unordered_map<double, int32_t> indices = IndicesParCode(m);
  auto noeud = [&](double code) {
    const auto i = indices.find(CleCode(code));
    return i == indices.end() ? 0 : i->second;
  };
  de_.assign(a, 0);
  vers_.assign(a, 0);
  std::vector<int32_t> compte(n + 1, 0);
  for (int32_t k = 1; k <= nbArcs0_; ++k) {
    const TArc& arc = m.Arcs[k];
    de_[k] = noeud(arc.dblCodeDe);
    vers_[k] = noeud(arc.dblCodeVers);
    if (de_[k] != 0 && vers_[k] != 0) ++connectes_;
    if (de_[k] != 0) ++compte[de_[k]];
    // An arc from a node to the same node is counted once for that node.
    if (vers_[k] != 0 && vers_[k] != de_[k]) ++compte[vers_[k]];
  }
  debut_.assign(n + 1, 0);
  // These are prefix sums. With two arcs at node 1 and one at node 2, debut_[1] = 0, debut_[2] = 2
  // and debut_[3] = 3, so node 1 owns liste_[0..1].
  for (std::size_t i = 1; i <= n; ++i) debut_[i] = debut_[i - 1] + compte[i - 1];
  liste_.resize(static_cast<std::size_t>(debut_[n]));
  // The write cursor of each node, starting at its offset.
  std::vector<int32_t> pos(debut_.begin(), debut_.end() - 1);
  for (int32_t k = 1; k <= nbArcs0_; ++k) {
    if (de_[k] != 0) liste_[pos[de_[k]]++] = k;
    if (vers_[k] != 0 && vers_[k] != de_[k]) liste_[pos[vers_[k]]++] = k;
  }
  place_.resize(a);
  arcA_.resize(a);
  // At first, each arc k sits at place k.
  for (int32_t k = 0; k <= nbArcs0_; ++k) place_[k] = arcA_[k] = k;
  noeudRetire_.assign(n, false);
}

void TEliminationGroupee::Elimine(int32_t noeud) {
  const double code = m_.Noeuds[noeud].Code;
  const std::string progression = "Elimination des arcs connectés à " + Gauche(m_.Noeuds[noeud].Nom, 12) + "...";
  if (nbArcs_ >= 1) AfficheProgression(m_, nbArcs_, 0, progression);

  aRetirer_.clear();
  for (int32_t p = debut_[noeud]; p < debut_[noeud + 1]; ++p)
    if (place_[liste_[p]] != 0) aRetirer_.push_back(place_[liste_[p]]);
  // Sorted so that the places are visited upward, as a forward scan would meet them.
  std::sort(aRetirer_.begin(), aRetirer_.end());
  auto touche = [&](int32_t k) {
    const TArc& a = m_.Arcs[k];
    return a.dblCodeDe == code || a.dblCodeVers == code;
  };
  // The scan from the first arc: each removal brings the last arc into the
  // freed place, where it is looked at in turn. Places behind the scan never
  // change again, and a place past the end has gone with the last arcs.
  int32_t retires = 0;
  for (const int32_t p : aRetirer_) {
    if (p > nbArcs_) break;
    for (;;) {
      const int32_t k = arcA_[p];
      place_[k] = 0;
      if (de_[k] != 0 && vers_[k] != 0) --connectes_;
      ++retires;
      // The last arc is taken and the array's end moves down by one.
      const int32_t dernier = arcA_[nbArcs_--];
      // When the freed place was the last one, no arc moves into it.
      if (p > nbArcs_) break;
      arcA_[p] = dernier;
      place_[dernier] = p;
      // A moved arc that also has the code is removed from the same place on the next round, as
      // ElimineNoeud would check it again.
      if (!touche(dernier)) break;
    }
  }
  m_.Eliminations.NbArcsEliminesNoeud = retires;
  noeudRetire_[noeud] = true;
  --nbNoeuds_;
  elimine_ = true;
  MarqueGrapheModifie(m_);
  AfficheProgression(m_, nbArcs_, nbArcs_, progression);
  // Reports the arc count and connected-arc count that the index pass would give.
  RapporteIndicesArcs(m_, nbArcs_, connectes_);
}

void TEliminationGroupee::Termine() {
  if (!elimine_) return;
  TRenumerotationNoeuds r;
  r.NbAncien = nbNoeuds0_;
  r.NbSupprimes = nbNoeuds0_ - nbNoeuds_;
  r.Nouveau.assign(static_cast<std::size_t>(nbNoeuds0_) + 1, 0);
  int32_t nouveau = 0;
  for (int32_t i = 1; i <= nbNoeuds0_; ++i) {
    if (noeudRetire_[i]) continue;
    // The survivors are renumbered compactly: removing node 2 of 5 maps 1, 3, 4 and 5 to 1, 2, 3
    // and 4.
    r.Nouveau[i] = ++nouveau;
    // Only the moved fields follow their node; the others stay with the slot.
    if (nouveau != i) DeplaceChampsNoeud(m_.Noeuds[nouveau], m_.Noeuds[i]);
  }
  m_.NbNoeuds = nbNoeuds_;
  m_.Noeuds.resize(static_cast<std::size_t>(nbNoeuds_) + 1);

  // An arc only ever moves down, into a place the scan has passed: slots
  // above p are still as they were when p is filled.
  for (int32_t p = 1; p <= nbArcs_; ++p) {
    const int32_t k = arcA_[p];
    if (k != p) DeplaceChampsArc(m_.Arcs[p], m_.Arcs[k]);
    TArc& a = m_.Arcs[p];
    const bool relie = de_[k] != 0 && vers_[k] != 0;
    // An arc with an end code that no node had gets both indices 0.
    a.IndiceDe = static_cast<int16_t>(relie ? r.Nouveau[de_[k]] : 0);
    a.IndiceVers = static_cast<int16_t>(relie ? r.Nouveau[vers_[k]] : 0);
  }
  m_.NbArcs = nbArcs_;
  m_.Arcs.resize(static_cast<std::size_t>(nbArcs_) + 1);

  RenumeroteValeurs(m_, r);
  // OrdreNoeuds takes its new size only; its entries are not rebuilt here.
  m_.OrdreNoeuds.resize(static_cast<std::size_t>(nbNoeuds_) + 1);
  MarqueGrapheModifie(m_);
  Appelle(m_.ServicesChargement.RemplitListesNoeuds);
}
