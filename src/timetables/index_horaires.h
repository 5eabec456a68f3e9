// The arcs sorted three ways, so that listing a link, finding the stop a
// train comes from or goes to, and finding a record by its key each read a
// few entries rather than the whole arc array (what arrives at a node at a
// minute is in TIndexTrains). Built from one graph version; Prend
// builds it again when the graph changed since.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "timetables/etat_horaires.h"

struct TModele;

class TIndexHoraires {
 public:
  TIndexHoraires();
  ~TIndexHoraires();
  // The index of the model's current graph.
  static TIndexHoraires& Prend(TModele& m);

  // Arc indices, increasing, of the records of the key.
  std::span<const int32_t> ParCle(const TCleArc& cle) const;
  // Arc indices, increasing, of the mode's arcs from node `de` to node `vers`.
  std::span<const int32_t> ParLien(int16_t mode, int32_t de, int32_t vers) const;
  // Arc indices, increasing, of the timetabled arcs of the mode that carry
  // the train number `numero` (never 0) and end at node `vers`, or leave
  // node `de`. Built at the first question after a change of the graph.
  std::span<const int32_t> ParTrainVers(int16_t mode, int32_t vers, int32_t numero) const;
  std::span<const int32_t> ParTrainDe(int16_t mode, int32_t de, int32_t numero) const;

 private:
  void Construit(const TModele& m);
  void ConstruitTrains() const;

  std::uint64_t version_ = 0;
  int32_t nbArcs_ = -1;
  const void* arcs_ = nullptr;
  std::vector<int32_t> parCle_, parLien_;
  mutable std::vector<int32_t> parTrainVers_, parTrainDe_;
  mutable bool trains_ = false;
  const TModele* m_ = nullptr;
  // The sort key of each entry, beside it.
  struct TTables;
  std::unique_ptr<TTables> t_;
};

TCleArc CleArc(const struct TArc& a);
