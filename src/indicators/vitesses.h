// Accessibility in mean speed (km/h per node), the homogeneity of the arc
// speeds and the alpha index of the network.
#pragma once

struct TModele;

// The straight-line mean speed of each node over the minutes of a plain
// run under "Temps" standing in CheMin (0 on its diagonal): builds the
// straight-line matrix itself, fills ValeursIndicateur and releases CheMin
// and MatArcsMin. Also read by the loss of straight-line mean speed.
void CalculeVitesseMoyenneEuclidienne(TModele& m);

// The same over the minutes (Valeur2) of a two-value run "Distance2Temps".
void CalculeVitesseMoyenneEuclidienneKm(TModele& m);

// Over a two-value run standing in CheMin; each releases CheMin.
void CalculeVitesseMoyenneEffectiveTemps(TModele& m);   // "Temps2Distance"
void CalculeVitesseMoyenneEffectiveKm(TModele& m);      // "Distance2Temps"
void CalculeMoyenneVitessesMoyennesTemps(TModele& m);   // "Temps2Distance"
void CalculeMoyenneVitessesMoyennesKm(TModele& m);      // "Distance2Temps"

// The run, then the computation; false when the run could not be had.
bool LanceVitesseMoyenneEffectiveTemps(TModele& m);
bool LanceVitesseMoyenneEffectiveKm(TModele& m);
bool LanceMoyenneVitessesMoyennesTemps(TModele& m);
bool LanceMoyenneVitessesMoyennesKm(TModele& m);
bool LanceVitesseMoyenneEuclidienneTemps(TModele& m);
bool LanceVitesseMoyenneEuclidienneKm(TModele& m);

// The mean of the arc speeds, single precision; 0 without arcs.
float CalculeVitesseMoyenneArcs(const TModele& m);
// The standard deviation of the arc speeds around their mean (over M).
double Homogeneite(const TModele& m);
// (M - N + 1) / (2N - 5).
double IndiceAlpha(const TModele& m);

// Each writes its one value to "NoeudVal.dat" in the working folder and
// opens it in the editor.
void CalculeHomogeneite(TModele& m);
void CalculeIndiceAlpha(TModele& m);
