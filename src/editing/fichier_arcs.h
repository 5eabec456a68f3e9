// Writing the working arcs to a new arc file, as the arc editor's
// "Enregistrer fichier arcs" and "Elimine arcs &déconnectés..." do.
#pragma once

#include <string>

struct TModele;

// Asks for a new file name in CheminArcs and writes the arcs there. Refuses
// the current arc file's name (in any letter case) and any existing file:
// nothing is ever overwritten. A cancelled chooser writes and says nothing;
// a failed write is told by the writer, naming the file. True when written.
bool EcritFichierArcs(TModele& m);

// "Elimine arcs &déconnectés...": the removal, the end indices, the new arc
// file without the arcs whose end node is missing, and the timetable
// optimisation made available.
void menElimineArcsDéconnectés_Click(TModele& m);

// Two paths naming one file on the system the arc files come from, where
// letter case does not count.
bool MemeCheminSansCasse(const std::string& a, const std::string& b);
