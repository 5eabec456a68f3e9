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
// The check boxes EcranOrig, EcranDest and Distot.
void CocheDistOp(TModele& m, const std::string& controle, bool coche);
// "Changer de fichier" of a frame (Command3D1 origin, Command3D2
// destination): the chooser in the frame's folder, made when missing; the
// name alone is taken, the file staying in that folder. A cancel keeps the
// name.
void BoutonFichierDistOp(TModele& m, const std::string& bouton);
// "&Options..." under "&Distance": the dialog to be shown beside the
// window. The form reads the state back after each of these handlers.
void menOptionsDistance_Click(TModele& m);

void CalculeDistancesParcourues(TModele& m);
// Shows the grand total when Distot is ticked.
void CalculeDistancesParDestination(TModele& m);
void CalculeDistancesParOrigine(TModele& m);
// The same sums on the calling thread alone: the forms above, which share
// rows or columns among threads, must give the same totals.
void CalculeDistancesParcouruesSimple(TModele& m);
void CalculeDistancesParDestinationSimple(TModele& m);
void CalculeDistancesParOrigineSimple(TModele& m);

// One line per node: a blank, the code, the total right-aligned in 12, three
// blanks, the 50 characters of the name; Windows-1252, CR LF.
void EcritFichierDistDest(const TModele& m, std::ostream& sortie);
void EcritFichierDistOrig(const TModele& m, std::ostream& sortie);
bool EcritFichierDistDest(TModele& m, const std::string& chemin);
bool EcritFichierDistOrig(TModele& m, const std::string& chemin);

// The run once its inputs are known to belong to the graph in use: the
// products, then each side chosen, written and opened as its box says.
void LanceDistancesParcourues(TModele& m);
