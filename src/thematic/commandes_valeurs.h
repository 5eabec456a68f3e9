// The value commands of the main window: the arc-value and node-value files,
// the node displays, the switch "Intégrer NoeudVal1 au z", the statistics
// dialog and the exploration of a series of node-value files.
#pragma once

#include <string>

struct TModele;

void InstalleCommandesValeurs(TModele& m);

// Arc-value file 1 or 2: the chooser, the items it makes usable, the
// reading and the linking to the nodes.
void OuvreFichierArcValeur(TModele& m, int numero);

// One node display: ModeValeur, then computed, sorted, sized and drawn
// with the keys of its value.
void AfficheValeursNoeuds(TModele& m, const std::string& mode, const std::string& cleCalcul,
                          const std::string& cleTaille, const std::string& cleDessin);
// Value 3: computed with a key that gives no value (zeros everywhere).
void menAfficheValeur3_Click(TModele& m);

// The value 1 of the numbered files around the path of node-value file 1
// shown by the statistics dialog, each drawn in turn and, when asked,
// saved as 00.bmp, 01.bmp... in the image folder.
void Exploration(TModele& m);

// The display threshold of the arc-value drawings, typed by the user; an
// empty answer or a cancellation gives 0.
void SaisitSeuilAffichageArcs(TModele& m);
