/*
 * TIndexHoraires keeps arc indices sorted by record key (codes, mode, times), by link (mode, from,
 * to) and, built on demand, by train (mode, node, NumeroLigne) at either end. TTables holds each
 * sort key beside its index, so every search is an equal_range over keys and never reads m.Arcs.
 * Prend rebuilds when the graph version, the arc count or the array address has changed. Construit
 * resets trains_, so the train tables are built again at the first train lookup after each
 * rebuild.
 */
#include "timetables/index_horaires.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "model/arc_horaire.h"
#include "model/modele.h"

namespace {

using TCleTriee = std::tuple<double, double, int16_t, int16_t, int16_t>;
using TCleLien = std::tuple<int16_t, int32_t, int32_t>;
using TCleTrain = std::tuple<int16_t, int32_t, int32_t>;  // mode, node, train number

// The fields are ordered so that tuple comparison sorts by from code, to code, mode, departure,
// then arrival.
TCleTriee Triee(const TCleArc& c) { return {c.CodeDe, c.CodeVers, c.Mode, c.HeureDepart, c.HeureArrivee}; }

// The arc indices sorted by `cle` then by index, with the sort keys kept
// beside them: a search reads the index alone, never the arcs.
template <typename Cle, typename F>
void Trie(const TModele& m, F cleDe, std::vector<int32_t>& indices, std::vector<Cle>& cles) {
  indices.clear();
  for (int32_t k = 1; k <= m.NbArcs; ++k)
    if (cleDe(m.Arcs[k])) indices.push_back(k);
  std::vector<Cle> brutes(static_cast<std::size_t>(m.NbArcs) + 1);
  for (const int32_t k : indices) brutes[static_cast<std::size_t>(k)] = *cleDe(m.Arcs[k]);
  // stable_sort over indices that start increasing keeps equal keys in index order, which is why
  // every range comes back increasing.
  std::stable_sort(indices.begin(), indices.end(), [&](int32_t a, int32_t b) {
    return brutes[static_cast<std::size_t>(a)] < brutes[static_cast<std::size_t>(b)];
  });
  cles.clear();
  cles.reserve(indices.size());
  for (const int32_t k : indices) cles.push_back(brutes[static_cast<std::size_t>(k)]);
}

template <typename Cle>
std::span<const int32_t> Plage(const std::vector<int32_t>& indices, const std::vector<Cle>& cles, const Cle& cle) {
  const auto [debut, fin] = std::equal_range(cles.begin(), cles.end(), cle);
  // The span points into the index's own vector and holds only until the next rebuild.
  return {indices.data() + (debut - cles.begin()), static_cast<std::size_t>(fin - debut)};
}

}  // namespace

TCleArc CleArc(const TArc& a) { return {a.dblCodeDe, a.dblCodeVers, a.Mode, a.HeureDepart, a.HeureArrivee}; }

struct TIndexHoraires::TTables {
  std::vector<TCleTriee> cles;
  std::vector<TCleLien> liens;
  std::vector<TCleTrain> trainsVers, trainsDe;
};

TIndexHoraires::TIndexHoraires() : t_(std::make_unique<TTables>()) {}
TIndexHoraires::~TIndexHoraires() = default;

TIndexHoraires& TIndexHoraires::Prend(TModele& m) {
  if (!m.Horaires.Index) m.Horaires.Index = std::make_shared<TIndexHoraires>();
  TIndexHoraires& i = *m.Horaires.Index;
  // A rebuild follows a new graph version, a changed arc count or a moved arc array; the last
  // catches a reallocation the other two would miss.
  if (i.version_ != m.VersionGraphe || i.nbArcs_ != m.NbArcs || i.arcs_ != m.Arcs.data()) i.Construit(m);
  return i;
}

void TIndexHoraires::Construit(const TModele& m) {
  // The model is kept for the train tables, which ConstruitTrains builds later from it.
  m_ = &m;
  trains_ = false;
  version_ = m.VersionGraphe;
  nbArcs_ = m.NbArcs;
  arcs_ = m.Arcs.data();
  // A code that is not a number equals nothing, so its record is never found.
  Trie<TCleTriee>(
      m,
      [](const TArc& a) -> std::optional<TCleTriee> {
        if (std::isnan(a.dblCodeDe) || std::isnan(a.dblCodeVers)) return std::nullopt;
        return Triee(CleArc(a));
      },
      parCle_, t_->cles);
  Trie<TCleLien>(
      m,
      [](const TArc& a) -> std::optional<TCleLien> {
        // Every arc enters the link table, whatever its times.
        return TCleLien{a.Mode, a.IndiceDe, a.IndiceVers};
      },
      parLien_, t_->liens);
}

std::span<const int32_t> TIndexHoraires::ParCle(const TCleArc& cle) const {
  // Returns empty at once, as records with such codes are not in the table.
  if (std::isnan(cle.CodeDe) || std::isnan(cle.CodeVers)) return {};
  return Plage(parCle_, t_->cles, Triee(cle));
}

std::span<const int32_t> TIndexHoraires::ParLien(int16_t mode, int32_t de, int32_t vers) const {
  return Plage(parLien_, t_->liens, TCleLien{mode, de, vers});
}

void TIndexHoraires::ConstruitTrains() const {
  // trains_ and the train vectors are mutable, so the const lookups can build these tables once.
  if (trains_) return;
  trains_ = true;
  // Only timetabled arcs carry a train number, and 0 is none.
  const auto numero = [](const TArc& a) { return NumeroTrain(a) != 0; };
  Trie<TCleTrain>(
      *m_,
      [&](const TArc& a) -> std::optional<TCleTrain> {
        if (!numero(a)) return std::nullopt;
        // Keyed on the destination for ParTrainVers; the second table uses the origin for
        // ParTrainDe.
        return TCleTrain{a.Mode, a.IndiceVers, a.NumeroLigne};
      },
      parTrainVers_, t_->trainsVers);
  Trie<TCleTrain>(
      *m_,
      [&](const TArc& a) -> std::optional<TCleTrain> {
        if (!numero(a)) return std::nullopt;
        return TCleTrain{a.Mode, a.IndiceDe, a.NumeroLigne};
      },
      parTrainDe_, t_->trainsDe);
}

std::span<const int32_t> TIndexHoraires::ParTrainVers(int16_t mode, int32_t vers, int32_t numero) const {
  ConstruitTrains();
  return Plage(parTrainVers_, t_->trainsVers, TCleTrain{mode, vers, numero});
}

std::span<const int32_t> TIndexHoraires::ParTrainDe(int16_t mode, int32_t de, int32_t numero) const {
  ConstruitTrains();
  return Plage(parTrainDe_, t_->trainsDe, TCleTrain{mode, de, numero});
}
