/*
 * Keeps three sorted tables of arc indices: by train number, and by origin or by destination node,
 * then mode, then minute. Prend creates the index in the model on first use and rebuilds it
 * through Construit when the graph version, the arc count or the arc array address has changed.
 * Each query is then a binary search in Plage that returns a span into a table, which a later
 * rebuild may reallocate.
 */
#include "timetables/index_trains.h"

#include <algorithm>
#include <memory>

#include "model/arc_horaire.h"
#include "model/modele.h"

namespace {

// Node, mode and minute in one sortable number: the node in the high half,
// then the mode and the minute each moved into 0..65535.
uint64_t Cle(int32_t noeud, int32_t mode, int32_t minute) {
  // The node goes through uint32_t and the mode and minute are each raised by 32768, so every
  // field is unsigned and keys sort by node, then mode, then minute: node 5, mode 2, minute 480
  // gives 5<<32 | 32770<<16 | 33248.
  return (static_cast<uint64_t>(static_cast<uint32_t>(noeud)) << 32) |
         (static_cast<uint64_t>(static_cast<uint16_t>(mode + 32768)) << 16) |
         static_cast<uint64_t>(static_cast<uint16_t>(minute + 32768));
}

// Adding 2^32 keeps the signed order of train numbers: -1 gives 2^32-1 and 1 gives 2^32+1.
uint64_t CleTrain(int32_t numero) { return static_cast<uint64_t>(static_cast<int64_t>(numero) + (int64_t{1} << 32)); }

}  // namespace

const TIndexTrains& TIndexTrains::Prend(TModele& m) {
  auto& index = m.HorairesNoeuds.Index;
  if (!index) index = std::make_shared<TIndexTrains>();
  TIndexTrains& i = *index;
  // The address check also catches an arc array that was reallocated while the version and the
  // count stayed the same.
  if (i.version_ != m.VersionGraphe || i.nbArcs_ != m.NbArcs || i.arcs_ != m.Arcs.data()) i.Construit(m);
  return i;
}

void TIndexTrains::Construit(const TModele& m) {
  version_ = m.VersionGraphe;
  nbArcs_ = m.NbArcs;
  arcs_ = m.Arcs.data();
  const auto trie = [&m](TTri& t, auto cle) {
    std::vector<std::pair<uint64_t, int32_t>> v;
    v.reserve(static_cast<std::size_t>(m.NbArcs));
    for (int32_t k = 1; k <= m.NbArcs; ++k) {
      uint64_t c = 0;
      if (cle(m.Arcs[static_cast<std::size_t>(k)], c)) v.emplace_back(c, k);
    }
    // Pairs sort by key, then by arc index, so the indices within each key's run are increasing.
    std::sort(v.begin(), v.end());
    t.indices.resize(v.size());
    t.cles.resize(v.size());
    for (std::size_t j = 0; j < v.size(); ++j) t.cles[j] = v[j].first, t.indices[j] = v[j].second;
  };
  trie(trains_, [](const TArc& a, uint64_t& c) {
    const int32_t n = NumeroTrain(a);
    c = CleTrain(n);
    // Arcs without a number stay out of the train table.
    return n != 0;
  });
  // Every arc stands under both its ends, an end that is no node under 0,
  // as a scan of the arcs comparing the end with a node would find it.
  trie(departs_, [](const TArc& a, uint64_t& c) {
    c = Cle(a.IndiceDe, a.Mode, a.HeureDepart);
    return true;
  });
  trie(arrivees_, [](const TArc& a, uint64_t& c) {
    c = Cle(a.IndiceVers, a.Mode, a.HeureArrivee);
    return true;
  });
}

std::span<const int32_t> TIndexTrains::TTri::Plage(uint64_t debut, uint64_t fin) const {
  const auto d = std::lower_bound(cles.begin(), cles.end(), debut);
  // Every key from debut to fin inclusive; upper_bound starts at d, so when nothing matches the
  // span is empty, never negative.
  const auto f = std::upper_bound(d, cles.end(), fin);
  return {indices.data() + (d - cles.begin()), static_cast<std::size_t>(f - d)};
}

std::span<const int32_t> TIndexTrains::Train(int32_t numero) const {
  // Number 0 is never stored, so it returns at once.
  if (numero == 0) return {};
  return trains_.Plage(CleTrain(numero), CleTrain(numero));
}

std::span<const int32_t> TIndexTrains::Departs(int32_t noeud) const {
  // The extreme mode and minute bound every key of the node.
  return departs_.Plage(Cle(noeud, -32768, -32768), Cle(noeud, 32767, 32767));
}
std::span<const int32_t> TIndexTrains::Departs(int32_t noeud, int16_t mode) const {
  return departs_.Plage(Cle(noeud, mode, -32768), Cle(noeud, mode, 32767));
}
std::span<const int32_t> TIndexTrains::Departs(int32_t noeud, int16_t mode, int16_t minute) const {
  return departs_.Plage(Cle(noeud, mode, minute), Cle(noeud, mode, minute));
}
std::span<const int32_t> TIndexTrains::Arrivees(int32_t noeud) const {
  return arrivees_.Plage(Cle(noeud, -32768, -32768), Cle(noeud, 32767, 32767));
}
std::span<const int32_t> TIndexTrains::Arrivees(int32_t noeud, int16_t mode) const {
  return arrivees_.Plage(Cle(noeud, mode, -32768), Cle(noeud, mode, 32767));
}
std::span<const int32_t> TIndexTrains::Arrivees(int32_t noeud, int16_t mode, int16_t minute) const {
  return arrivees_.Plage(Cle(noeud, mode, minute), Cle(noeud, mode, minute));
}
