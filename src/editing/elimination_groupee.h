// Removing many nodes one after the other, each as ElimineNoeud with its
// message off followed by ImplementeIndicesArcs: the same graph, slots and
// value records at the end, but the arrays are compacted and the arcs
// re-indexed once. Meanwhile the model's arrays stay as they were: nodes
// are named by the index they had when the removals began.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TModele;

class TEliminationGroupee {
 public:
  // Only when every node code is a number and no two nodes share one:
  // otherwise a removal by code may take another node than the one named.
  static bool Possible(const TModele& m);

  explicit TEliminationGroupee(TModele& m);

  // The node and every arc with its code at an end; shows what the removal
  // and the index pass would show in panel 5.
  void Elimine(int32_t noeud);
  int32_t NbNoeuds() const { return nbNoeuds_; }
  int32_t NbArcs() const { return nbArcs_; }

  // The arrays compacted as the removals one by one would have left them,
  // the value records re-pointed, the node lists refilled once.
  void Termine();

 private:
  TModele& m_;
  int32_t nbNoeuds0_, nbArcs0_;
  int32_t nbNoeuds_, nbArcs_;
  int32_t connectes_ = 0;
  bool elimine_ = false;
  // The arcs by original index at each place of the array as the one-by-one
  // removals would have it, and the place of each arc.
  std::vector<int32_t> place_, arcA_;
  // Each arc's end nodes by their original indices, 0 for a code no node has.
  std::vector<int32_t> de_, vers_;
  std::vector<bool> noeudRetire_;
  // The arcs with each node's code at an end, by original indices.
  std::vector<int32_t> debut_, liste_;
  std::vector<int32_t> aRetirer_;
};
