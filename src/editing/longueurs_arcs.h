// The arc-length test: arcs with a missing end offered for removal, and arc
// lengths far from the straight line shown one by one for correction.
#pragma once

#include <cstdint>

class TIndexCodes;
struct TModele;

// The end nodes of an arc as a scan of the nodes from node 1 finds them:
// the scan stops once both codes have been met, so with duplicated codes
// each end is the last node of its code met before that point.
struct TExtremitesArc {
  int32_t de = 0, vers = 0;
  bool deTrouve = false, versTrouve = false;
};
TExtremitesArc ExtremitesArc(const TIndexCodes& index, double codeDe, double codeVers);

// "Longeur arcs" of the arc editor.
void TesteLongueursArcs(TModele& m);
