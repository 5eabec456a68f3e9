// Node indicators read from the path matrix of the last path run:
// centralities, sums of path values, equities, and their straight-line
// counterparts. Each dimensions ValeursIndicateur anew and fills it; the
// results dialog writes it afterwards.
//
// An arrival indicator takes the paths that end at a node (a column of
// CheMin), a departure indicator those that leave it (a row). The no-path
// value 32000 enters the sums and the maxima unchanged.
//
// Where a ratio would divide by zero the node gets 0, the value every node
// that an indicator cannot measure keeps: a one-node network, a node whose
// paths all sum to 0, a node without inhabitants in the weighted arrival
// sum, a single node above the population threshold of a weighted mean.
//
// Each returns false, leaving no values, when the path matrix does not
// cover the graph in use (a graph edited since the last path run).
#pragma once

struct TModele;

// 100 × (mean of the column sums) / (column sum of the node), every node.
bool CalculeCentraliteArrivee(TModele& m);
// Over the nodes of more than 2000 inhabitants only, as origins and as
// destinations: (mean of their row sums) / (row sum of the node), no factor
// 100; the other nodes get 0.
bool CalculeCentraliteDepart(TModele& m);
// The largest straight-line distance from the node, the node itself at 1.
bool CalculeCentraliteEuclidienne(TModele& m);

// Column sums. Weighted by population when PonderationParPopulation is set
// (the efficiency of one equipment placed at the node), else divided by the
// node's population when the box "Pondéré" is ticked; both first set the
// diagonal of CheMin to 1, where it stays until the next path run.
bool CalculeSommeCheminsArrivee(TModele& m);
// Row sums; with "Pondéré", the mean of the paths between the nodes of more
// than 50000 inhabitants (0 for the others).
bool CalculeSommeCheminsDepart(TModele& m);
// Straight-line sums in single precision, the node itself at 1; with
// "Pondéré", the mean straight-line distance between the nodes of more
// than 50000 inhabitants, the node itself at 0.
bool CalculeSommeDistancesEuclidiennes(TModele& m);

// The largest path value arriving at the node (at least 0).
bool CalculeEquiteArrivee(TModele& m);
// The largest path value leaving the node (at least 0).
bool CalculeEquiteDepart(TModele& m);
