#include "indicators/arcs_des_noeuds.h"

#include <algorithm>

#include "model/modele.h"

TArcsDesNoeuds::TArcsDesNoeuds(const TModele& m, const std::vector<TArc>& arcs, int32_t nbArcs)
    : index_(m.Noeuds, m.NbNoeuds) {
  const int32_t n = m.NbNoeuds > 0 ? m.NbNoeuds : 0;
  const int32_t nbA = std::min<int32_t>(nbArcs, static_cast<int32_t>(arcs.size()) - 1);
  debuts_.assign(static_cast<std::size_t>(n) + 2, 0);
  // The ends of an arc are two codes; when they are equal the nodes
  // carrying them are attached once, as both ends.
  auto parcourt = [&](auto&& attache) {
    for (int32_t a = 1; a <= nbA; ++a) {
      const TArc& arc = arcs[static_cast<std::size_t>(a)];
      const bool boucle = arc.dblCodeDe == arc.dblCodeVers;
      for (const auto& [code, i] : index_.Indices(arc.dblCodeDe)) attache(i, TArcAuNoeud{a, true, boucle});
      if (boucle) continue;
      for (const auto& [code, i] : index_.Indices(arc.dblCodeVers)) attache(i, TArcAuNoeud{a, false, true});
    }
  };
  parcourt([&](int32_t i, const TArcAuNoeud&) { ++debuts_[static_cast<std::size_t>(i) + 1]; });
  for (std::size_t i = 1; i < debuts_.size(); ++i) debuts_[i] += debuts_[i - 1];
  arcs_.resize(static_cast<std::size_t>(debuts_.back()));
  std::vector<int32_t> suivants(debuts_.begin(), debuts_.end() - 1);
  parcourt([&](int32_t i, const TArcAuNoeud& x) { arcs_[static_cast<std::size_t>(suivants[i]++)] = x; });
}

TModesParCode::TModesParCode(const TModele& m) : m_(m), positions_(65536, 0) {
  // Codes are all different; should two modes share one, the look-up by
  // code keeps the first, and so does this table.
  for (int k = kNbModes; k >= 1; --k) {
    const int16_t code = m.TableModes[k].Code;
    if (code != 0) positions_[static_cast<std::size_t>(code + 32768)] = static_cast<int8_t>(k);
  }
}

const TMode* TModesParCode::Mode(int16_t code) const {
  const int k = positions_[static_cast<std::size_t>(code + 32768)];
  return k == 0 ? nullptr : &m_.TableModes[static_cast<std::size_t>(k)];
}
