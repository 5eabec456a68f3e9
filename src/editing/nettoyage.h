// The five cleanings of the working graph: double nodes, isolated nodes,
// loops, disconnected arcs and double arcs. Each asks as the user expects
// from the file checks of old, counts what it removed in its counter of
// TEliminations and raises the graph version. They find their items through
// code indices and move the records once, so a graph of 15000 nodes and
// 100000 arcs is cleaned in well under a second; the order of the questions,
// the records left in every slot and the end indices are those of removing
// the items one at a time.
#pragma once

struct TModele;

void ElimineNoeudsDoubles(TModele& m);
void ElimineNoeudsIsoles(TModele& m);
void ElimineBoucles(TModele& m);
// Asks once whether to ask for each arc, unless SupprimeArcsSansDemander;
// always ends with its report.
void SupprimeArcsDeconnectes(TModele& m);
void ElimineArcsDoubles(TModele& m);

// Shared by the node and arc cleanings.
namespace nettoyage {
// Codes are compared exactly; +0.0 stands for both zeros so that a hash key
// agrees with ==.
inline double Cle(double code) { return code + 0.0; }
}  // namespace nettoyage
