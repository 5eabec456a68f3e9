// "Trace les &arcs...": the dialog "Arcs" that chooses which arcs to draw,
// the drawing that follows, and the comparison of the graph's arcs with a
// reference file of routes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TModele;

// The command: shows "Arcs" modally, then draws the chosen arcs or runs
// the comparison.
void menTraceTrajets_Click(TModele& m);

// Buttons of "Arcs".
void TraceArcs_btnOK_Click(TModele& m);
void TraceArcs_btnAnnuler_Click(TModele& m);
// "DXF couleurs noeuds" checked (1) or unchecked (0): asks the DXF arc
// width either way.
void TraceArcs_btnDXFCouleurNoeuds_Click(TModele& m, int coche);

// Marks each arc of mode `code` that the reference file holds (1), appends
// the routes it lacks (mark -1). The file is FichierTrajets; when it is
// unnamed or missing the user chooses it. A file that cannot be read
// changes nothing.
void CompareAuFichierDeReference(TModele& m, double code);

// What a comparison left out: the routes for want of room in the arc table,
// and the lines of the compared mode with a number that does not fit the
// arc field it goes to (ignored, as the arc-file reader ignores them).
struct TComparaisonReference {
  int32_t laisses = 0;
  std::vector<int32_t> horsLimites;  // line numbers, from 1
};

// The comparison on lines already read. The indexed search finds the same
// first match as the plain scan of every arc; `indexe` false runs the plain
// scan.
TComparaisonReference CompareLignesDeReference(TModele& m, const std::vector<std::string>& lignes, double code,
                                               bool indexe = true);
