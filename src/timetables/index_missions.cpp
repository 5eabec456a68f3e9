/*
 * TIndexMissions keeps three sorted tables of arc indices: departures by mode, origin and
 * departure minute; arrivals by mode, destination and arrival minute; and records by NumeroLigne.
 * Only timed records with both ends are indexed. Each table holds keys and arc indices in parallel
 * arrays sorted together, so Plage returns the matching indices as one span. Prend rebuilds on the
 * same three checks as TIndexHoraires.
 */
#include "timetables/index_missions.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "model/arc_horaire.h"
#include "model/modele.h"

namespace {

// Mode, node and minute side by side in one sortable number; each is a
// 16-bit field of the arc record.
uint64_t Cle(int16_t mode, int32_t noeud, int16_t minute) {
  // Mode in bits 32 to 47, node in 16 to 31, minute in 0 to 15: mode 2, node 5, minute 540 give
  // 8589934592 + 327680 + 540 = 8590262812.
  return (uint64_t(uint16_t(mode)) << 32) | (uint64_t(uint16_t(noeud)) << 16) | uint64_t(uint16_t(minute));
}

}  // namespace

std::span<const int32_t> TIndexMissions::TTable::Plage(uint64_t cle) const {
  const auto [debut, fin] = std::equal_range(cles.begin(), cles.end(), cle);
  // The span points into the table and holds only until the next rebuild.
  return {arcs.data() + (debut - cles.begin()), static_cast<std::size_t>(fin - debut)};
}

TIndexMissions& TIndexMissions::Prend(TModele& m) {
  if (!m.Missions.Index) m.Missions.Index = std::make_shared<TIndexMissions>();
  TIndexMissions& i = *m.Missions.Index;
  if (i.version_ != m.VersionGraphe || i.nbArcs_ != m.NbArcs || i.arcs_ != m.Arcs.data()) i.Construit(m);
  return i;
}

void TIndexMissions::Construit(const TModele& m) {
  version_ = m.VersionGraphe;
  nbArcs_ = m.NbArcs;
  arcs_ = m.Arcs.data();
  std::vector<std::pair<uint64_t, int32_t>> d, a, n;
  d.reserve(static_cast<std::size_t>(m.NbArcs));
  a.reserve(static_cast<std::size_t>(m.NbArcs));
  n.reserve(static_cast<std::size_t>(m.NbArcs));
  for (int32_t k = 1; k <= m.NbArcs; ++k) {
    const TArc& arc = m.Arcs[k];
    // Only timed records with both ends set are indexed, in all three tables alike.
    if (!EstHoraire(arc) || arc.IndiceDe == 0 || arc.IndiceVers == 0) continue;
    d.emplace_back(Cle(arc.Mode, arc.IndiceDe, arc.HeureDepart), k);
    a.emplace_back(Cle(arc.Mode, arc.IndiceVers, arc.HeureArrivee), k);
    // The number is cast to 32 unsigned bits, the same cast ParNumero applies to the number it
    // looks up.
    n.emplace_back(uint64_t(uint32_t(arc.NumeroLigne)), k);
  }
  // Pairs sort by key then by arc index: each range comes in index order.
  const auto range = [](std::vector<std::pair<uint64_t, int32_t>>& v, TTable& t) {
    std::sort(v.begin(), v.end());
    t.cles.resize(v.size());
    t.arcs.resize(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) t.cles[i] = v[i].first, t.arcs[i] = v[i].second;
  };
  range(d, departs_);
  range(a, arrivees_);
  range(n, numeros_);
}

std::span<const int32_t> TIndexMissions::ParDepart(int16_t mode, int32_t de, int16_t depart) const {
  return departs_.Plage(Cle(mode, de, depart));
}

std::span<const int32_t> TIndexMissions::ParArrivee(int16_t mode, int32_t vers, int16_t arrivee) const {
  return arrivees_.Plage(Cle(mode, vers, arrivee));
}

std::span<const int32_t> TIndexMissions::ParNumero(int32_t numero) const {
  return numeros_.Plage(uint64_t(uint32_t(numero)));
}
