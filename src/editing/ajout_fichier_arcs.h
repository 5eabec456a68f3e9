// "Ajoute fichier" of the arc editor: the arcs of another arc file appended
// to the working arcs, their node indices found by code afterwards.
#pragma once

#include <cstdint>
#include <string>

struct TModele;

// Reads the whole file before appending anything: false, with nothing
// added, when it cannot be read, or when a line holds a number that its
// field cannot hold (not finite, beyond single precision for a length or a
// time, beyond its whole-number range): a message lists those lines. Blank
// lines give no arc; the lines beyond the arc limit are not added and a
// message gives their number.
bool AjouteFichierArcs(TModele& m, const std::string& chemin);

// The warning for a high-speed-rail arc faster than 300 km/h.
void SignaleErreurVitesse(TModele& m, int32_t position, double codeDe, double codeVers, int16_t mode,
                          float longueur, double minutes, double vitesse);

// The open chooser in CheminArcs, the addition, the node indices.
void ModifArcs_btnAjouteFichier_Click(TModele& m);
