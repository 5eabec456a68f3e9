// What the fast forms of the nodal indicators share: the arcs attached to
// each node, found once through an index of the node codes instead of a
// scan of every arc for every node, and the transport modes by code.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "thematic/index_codes.h"

struct TArc;
struct TMode;
struct TModele;

// An arc attached to a node, and which of its ends carry the node's code
// (both for an arc from the node to itself).
struct TArcAuNoeud {
  int32_t Arc = 0;
  bool Origine = false;
  bool Destination = false;
};

// Per node, the arcs 1..nbArcs of `arcs` whose origin or destination code
// equals the node's code exactly, in arc order: walking a node's list meets
// the arcs in the order a scan of all arcs would, so sums keep their bits.
// A code carried by several nodes attaches the arc to each of them.
class TArcsDesNoeuds {
 public:
  TArcsDesNoeuds(const TModele& m, const std::vector<TArc>& arcs, int32_t nbArcs);

  std::span<const TArcAuNoeud> Arcs(int32_t noeud) const {
    return {arcs_.data() + debuts_[noeud], arcs_.data() + debuts_[noeud + 1]};
  }
  // The nodes carrying a code, in increasing index.
  std::span<const TIndexCodes::TEntree> Noeuds(double code) const { return index_.Indices(code); }

 private:
  TIndexCodes index_;
  std::vector<int32_t> debuts_;
  std::vector<TArcAuNoeud> arcs_;
};

// The mode record of a code, without copying it; nullptr for a code no mode
// carries.
class TModesParCode {
 public:
  explicit TModesParCode(const TModele& m);
  const TMode* Mode(int16_t code) const;

 private:
  const TModele& m_;
  std::vector<int8_t> positions_;  // by code + 32768; 0: no mode
};

