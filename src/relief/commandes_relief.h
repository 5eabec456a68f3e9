// The relief menu: options, the valuation of the representation, the 3-D
// relief file item and the costs dialog, registered by control name.
#pragma once

struct TModele;

void menOptionsRelief_Click(TModele& m);
void menValuationTemps_Click(TModele& m);
void menValuationODVal_Click(TModele& m);
void menPasDeValuation_Click(TModele& m);
void menFichierRelief3d_Click(TModele& m);

// Registers the commands, plugs the relief heights into the drawings and
// the facet file into the hidden file item.
void InstalleCommandesRelief(TModele& m);
