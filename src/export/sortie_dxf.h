// "Sortie DXF": what goes into the DXF drawing and how it looks, the layer
// grid, and the button that writes the file; beside it "Double cliquez sur
// une couleur...", the picker of the colour names the grid knows. Both
// forms mirror TSortieDXF; every click comes here.
#pragma once

#include <string>

struct TModele;

// "Crée un fichier D&XF...": the drawing takes the 3-D relief valuation,
// and the dialog shows itself, not modal.
void menCréeFichDXF_Click(TModele& m);

// "Le relief en 3DFacettes": refused, with a message, while no relief
// facet is stored.
void SortieDXF_Coche3DFace_Click(TModele& m, bool coche);
// "Arcs" and "Circle": the tick, and the options of the group turned to
// the opposite of their present state.
void SortieDXF_CocheArcs_Click(TModele& m, bool coche);
void SortieDXF_cochecircle_Click(TModele& m, bool coche);
// A colour cell of the grid (row 0..14): the picker opens for that row.
void SortieDXF_CouleurCad_DblClick(TModele& m, int ligne);
// A colour of the picker (0..7): its name goes into the row's cell.
void CouleursDXF_CouleurCad_DblClick(TModele& m, int couleur);
// "Ecrit le fichier DXF": asks the name, then writes; Cancel writes nothing.
void SortieDXF_ecritleDXF_Click(TModele& m);
// "Quitter": hides the dialog, which keeps every choice.
void SortieDXF_Command3D1_Click(TModele& m);

// The eight names of the picker, left to right.
extern const char* const kCouleursDXF[8];
