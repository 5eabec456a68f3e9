// The working graph as TLP graph text: node numbers, one edge per arc, then
// property blocks (names, codes, positions, modes, lengths, durations,
// timetables, flows, directions). Written in UTF-8, which TLP readers read.
#pragma once

#include <string>

struct TModele;

// Replaces the file at `chemin`. Arcs whose end node is missing are left
// out, and their count shown in status panel 5. False, with the file-error
// message, when the file cannot be written (the old one stays).
bool EcritGrapheTLP(TModele& m, const std::string& chemin);

// "Enregistre le graphe sous...": "g000.tlp" in the working folder, then
// opened in the text editor.
void menEditGrapheTLP_Click(TModele& m);
