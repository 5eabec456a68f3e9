// The distance model: every gravity flow of persons weighted by the value
// of its minimal path, added up per destination and per origin, and the
// options dialog "Options du modèle Distance" that chooses the two files.
#pragma once

#include <ostream>
#include <string>

struct TModele;

// Start-up: the two files under "dist" of the node-value folder, both
// frames on "Non".
void InitialiseOptionsDistance(TModele& m);

// DistOp's option and button clicks, by control name: NonOrig, OuiOrig,
// NonDest, OuiDest, Command3D3 ("Ok"), Command3D4 ("Paramètres par défaut").
void ClicDistOp(TModele& m, const std::string& controle);

void CalculeDistancesParcourues(TModele& m);
// Shows the grand total when Distot is ticked.
void CalculeDistancesParDestination(TModele& m);
void CalculeDistancesParOrigine(TModele& m);

// One line per node: a blank, the code, the total right-aligned in 12, three
// blanks, the 50 characters of the name; Windows-1252, CR LF.
void EcritFichierDistDest(const TModele& m, std::ostream& sortie);
void EcritFichierDistOrig(const TModele& m, std::ostream& sortie);
bool EcritFichierDistDest(TModele& m, const std::string& chemin);
bool EcritFichierDistOrig(TModele& m, const std::string& chemin);

// The run once its inputs are known to belong to the graph in use: the
// products, then each side chosen, written and opened as its box says.
void LanceDistancesParcourues(TModele& m);
