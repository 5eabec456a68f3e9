// The arcs grouped so that following a train, or listing what leaves or
// reaches a node, reads a few entries rather than the whole arc array: the
// node timetables, the connections, the rebuild of a train and the stop a
// train comes from all ask it.
// Built from one graph version; Prend builds it again when the graph
// changed since.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct TModele;

class TIndexTrains {
 public:
  // The index of the model's current graph.
  static const TIndexTrains& Prend(TModele& m);

  // Arc indices, increasing, of the timetabled arcs numbered `numero` (≠ 0).
  std::span<const int32_t> Train(int32_t numero) const;
  // Arcs leaving node `noeud` (0: whose origin is no node), by mode, then
  // departure minute, then index; with a mode, that mode's alone; with a
  // minute too, those leaving then.
  std::span<const int32_t> Departs(int32_t noeud) const;
  std::span<const int32_t> Departs(int32_t noeud, int16_t mode) const;
  std::span<const int32_t> Departs(int32_t noeud, int16_t mode, int16_t minute) const;
  // The same for the arcs reaching the node, by arrival minute.
  std::span<const int32_t> Arrivees(int32_t noeud) const;
  std::span<const int32_t> Arrivees(int32_t noeud, int16_t mode) const;
  std::span<const int32_t> Arrivees(int32_t noeud, int16_t mode, int16_t minute) const;

 private:
  struct TTri {
    std::vector<int32_t> indices;
    std::vector<uint64_t> cles;
    std::span<const int32_t> Plage(uint64_t debut, uint64_t fin) const;
  };
  void Construit(const TModele& m);

  std::uint64_t version_ = 0;
  int32_t nbArcs_ = -1;
  const void* arcs_ = nullptr;
  TTri trains_, departs_, arrivees_;
};
