// Where the node indices held beside the graph go when nodes are removed:
// the arc ends, the arc-value records of both slots and the per-node values.
// A removal of many nodes computes one renumbering and applies it once,
// rather than walking every array at each node.
#pragma once

#include <cstdint>
#include <vector>

struct TModele;

struct TRenumerotationNoeuds {
  // Nouveau[v] for an old index v in 1..NbAncien: the new index of the node
  // v named, 0 when that node is gone for good.
  std::vector<int32_t> Nouveau;
  int32_t NbAncien = 0;
  int32_t NbSupprimes = 0;

  // Indices of no node (0 and below) stay; indices past the old count were
  // lowered by every removal.
  int32_t Applique(int32_t v) const {
    if (v <= 0) return v;
    if (v <= NbAncien) return Nouveau[static_cast<std::size_t>(v)];
    return v - NbSupprimes;
  }
};

// The node kept for the removed node k alone: indices above k lowered, k
// itself gone.
TRenumerotationNoeuds RenumerotationSansNoeud(int32_t nbNoeuds, int32_t k);

// The arc-value records of slots 1 and 2 and the per-node values: a record
// naming a node gone for good names 0, and a per-node value of it is 0 with
// a factor 0, so that nothing is drawn on the node that took its place.
void RenumeroteValeurs(TModele& m, const TRenumerotationNoeuds& r);
