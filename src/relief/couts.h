// Generalised costs per km of the road, motorway, rail and high-speed rail
// families, in the France, Germany and Spain cost sets, from the trip and
// traveller parameters of the costs dialog.
#pragma once

struct TModele;

// Each writes its set's costs and minimum and lowers CoutGeneraliseMinimal;
// Germany and Spain read the France rail costs, so France runs first.
void CalculeCoutsFrance(TModele& m);
void CalculeCoutsAllemagne(TModele& m);
void CalculeCoutsEspagne(TModele& m);
// The four working slots from the cost set of the node's country.
void ChoisitCoutsPays(TModele& m, double codeNoeud);
// The working slots as the mean of the two end nodes' sets.
void MoyenneCoutsNoeuds(TModele& m, double codeDe, double codeVers);
