// "Teste la validité du graphe": the modeless dialog that runs the chosen
// cleanings, rebuilds what they left stale and reports the five counters.
// Its boxes live in TEliminations::TesteGraphe.
#pragma once

#include <string>

struct TModele;

// "&Tester la validité des fichiers du graphe": shows the dialog, not modal.
void menTestValiditéFichiers_Click(TModele& m);
void btnOK_Click(TModele& m);
void btnAnnuler_Click(TModele& m);

struct TEtatTesteGraphe;
// Runs the cleanings ticked in `t`, rebuilds the drawing order, the mode
// census and the arc ends they left stale, and shows the five counters.
void TesteValiditeGraphe(TModele& m, const TEtatTesteGraphe& t);

// The results box's five lines, with the counters as they stand.
std::string TexteResultatsTest(const TModele& m);
