// An arc of the network coloured by the value classes of its two end
// nodes: one colour when both ends share a class, otherwise cut where the
// value interpolated along the arc crosses the class bounds.
#pragma once

#include <cstdint>
#include <vector>

struct TModele;

// The per-node value entries of each node, in entry order: entries
// debut[n] .. debut[n + 1] - 1 of `entrees` hold node n. Built for the
// table as it stands; valid while it stays so.
struct TIndexValeursNoeuds {
  std::vector<int32_t> debut, entrees;
};
TIndexValeursNoeuds IndexeValeursNoeuds(const TModele& m);

// Pen width 2; the pieces recorded into the vector image while it is
// current, the recording restarted every 71 arcs. Without a per-node value
// table for the current nodes the arc is drawn as without node colours.
// With an index the two entries are found without a scan of the table,
// the same ones the scan finds. Arc 0, or any index of no arc, draws nothing.
void TraceArcCouleursNoeuds(TModele& m, int32_t arc, const TIndexValeursNoeuds* index = nullptr);
