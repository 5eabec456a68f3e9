// The DXF drawing of "Sortie DXF": HEADER, TABLES (one line type, a layer
// per grid row 1 to 11), ENTITIES (node points, names, circles, arcs,
// relief facets, each when its box is ticked) and the end marker.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct TModele;
struct TExportDXF;
class TFichierSortie;

// Writes the whole drawing to m.ExportDXF.FichierDXF. A layer number that
// does not fit 16 bits, or a tube count out of range, is refused before the
// file is touched; a file that cannot be written is reported and the old
// one is left as it was. False in both cases.
bool EcritFichierDXF(TModele& m);

// The "Enregistrer sous" box of a DXF drawing: it opens on the last drawing
// written, else in the results folder, never in the process's own folder.
// The name chosen becomes the drawing's (FichierDXF) and the one the next
// box proposes. False when the user gave none: nothing is to be written.
bool ChoisitFichierDXF(TModele& m);
// The same box proposing that name.
bool ChoisitFichierDXF(TModele& m, const std::string& nomPropose);

void EcritSectionEnteteDXF(TFichierSortie& f);
void EcritSectionTablesDXF(TExportDXF& x, TFichierSortie& f);
void EcritSectionEntitesDXF(TModele& m, TFichierSortie& f);

// NomCouleurDXF -> IndiceCouleurDXF: the eight French names, lower-case or
// capitalised; any other text gives the index produced last.
void ConvertitCouleurEnIndexDXF(TExportDXF& x);
// The same, for one cell: sets NomCouleurDXF and returns the index.
double IndiceCouleurCellule(TExportDXF& x, const std::string& cellule);

// The label of a grid row 1..14, as the dialog shows it.
std::string_view EtiquettePlanDXF(int ligne);

// The grid row (4..14) that serves an arc mode, 0 when none does.
int LigneDuModeDXF(TModele& m, int16_t mode);
