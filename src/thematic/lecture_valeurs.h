// Readers of the value files and the linking of arc values to the working
// nodes. The arc readers and LitFichierNoeudValeur1 raise
// ErreurLectureValeurs and leave the message to their caller;
// LitFichierNoeudValeur2 reports its own failures.
#pragma once

#include <cstddef>
#include <string>

struct TModele;

// Layout of a node-value file, decided on its first line: 'A' times
// ("hh:mm" at the column of the colon), 'B' code, value and name, 'C' code
// and value. A colon met sets the time-data controls of the statistics
// dialog (file 1 also shows the unit frame and chooses "hhmm").
struct TDispositionNoeudVal {
  char genre = 'C';
  std::size_t colonne = 0;  // layout A: column of the colon
};
TDispositionNoeudVal DecideDispositionNoeudVal(TModele& m, const std::string& premiere, bool fichier1);

// Arc-value files into ArcsVal1 / ArcsVal2 (re-created whole, zero values
// dropped, at most NbArcsValMax records).
void LitFichierArcValeur1(TModele& m, const std::string& chemin);
void LitFichierArcValeur2(TModele& m, const std::string& chemin);

// Node indices of every record of the slot; the count of records with an
// end not found goes to status panel 5.
void IndexeArcVal1(TModele& m);
void IndexeArcVal2(TModele& m);

// Node-value file 1 into Code and Valeur1 of NoeudsVal, record k from the
// k-th line (times layout), triple or pair; merges when FusionValeurs is on.
void LitFichierNoeudValeur1(TModele& m, const std::string& chemin);
// Node-value file 2 into Valeur2 of the records file 1 filled.
void LitFichierNoeudValeur2(TModele& m, const std::string& chemin);
