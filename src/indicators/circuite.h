// Circuity: how far the network's best paths from each node depart from a
// simpler reference (the straight line, the arcs' straight lines, the path
// of the other logic). Also the two straight-line services the mean speeds
// share.
#pragma once

#include <string>

struct TModele;

// MatArcsMin anew: the straight-line distance of every pair of distinct
// nodes in Valeur, 1 on the diagonal, every other field 0.
void CreeMatriceDistancesEuclidiennes(TModele& m);

// DistanceEuclidienne of every arc. An arc whose origin or destination no
// node carries is disconnected: the user is asked whether to remove it.
void CalculeDistancesEuclidiennesArcs(TModele& m);

// The path runs the indicators are made of; each sets Valuation to the name
// of its run. False when the matrices could not be had (message shown).
bool LanceCheminsDeuxValeurs(TModele& m, const std::string& paire);
bool LanceCheminsSimples(TModele& m, const std::string& valuation);
bool LanceCheminsVolOiseau(TModele& m);

// ValeursIndicateur from CheMinReference and CheMin (Valeur, or Valeur2 for
// the secondary measure), under the measure chosen in the options.
void CalculeDegreCircuite(TModele& m);
void CalculeDegreCircuiteMesureSecondaire(TModele& m);

// The seven indicators; each leaves ValeursIndicateur filled (false when a
// run could not be had) and no path run standing.
bool CalculeCircuiteVolOiseauKm(TModele& m);
bool CalculeCircuiteSinuositeKm(TModele& m);
bool CalculeCircuiteEnchainementsKm(TModele& m);
bool CalculeCircuiteVolOiseauTemps(TModele& m);
bool CalculeCircuiteSinuositeTemps(TModele& m);
bool CalculeCircuiteEnchainementsTemps(TModele& m);
bool CalculeEcartLogiquesTempsKm(TModele& m);

// What every circuity and speed indicator does last: no path run stands
// (its matrices are released or hold another valuation), and a pair name
// that no path command knows gives way to the valuation found before.
void TermineIndicateurChemins(TModele& m, const std::string& valuationAvant);
