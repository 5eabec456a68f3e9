// The timetabled arcs that can belong to a train (both ends known), sorted
// by where and when they leave, where and when they arrive, and by train
// number, so that each step of a rebuild reads a few entries rather than
// the whole arc array. Built from one graph version; Prend builds it again
// when the graph changed since.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct TModele;

class TIndexMissions {
 public:
  static TIndexMissions& Prend(TModele& m);

  // Arc indices, increasing, of the mode's arcs leaving node `de` at `depart`.
  std::span<const int32_t> ParDepart(int16_t mode, int32_t de, int16_t depart) const;
  // Arc indices, increasing, of the mode's arcs reaching node `vers` at `arrivee`.
  std::span<const int32_t> ParArrivee(int16_t mode, int32_t vers, int16_t arrivee) const;
  // Arc indices, increasing, of the arcs of every mode bearing the number.
  std::span<const int32_t> ParNumero(int32_t numero) const;

 private:
  // One sorted table: keys beside the arc indices they stand for.
  struct TTable {
    std::vector<uint64_t> cles;
    std::vector<int32_t> arcs;
    std::span<const int32_t> Plage(uint64_t cle) const;
  };
  void Construit(const TModele& m);

  std::uint64_t version_ = 0;
  int32_t nbArcs_ = -1;
  const void* arcs_ = nullptr;
  TTable departs_, arrivees_, numeros_;
};
