// The records of arc-value file 1 drawn as segments between their nodes:
// in the colours of their value classes, as flows whose width grows with
// the value (on the axis, or one direction beside the other), and in the
// colours of the transport modes that join their nodes. The drawings go
// over whatever the picture shows and into the vector image while it is
// current.
#pragma once

#include <string>

struct TModele;

void AfficheClassesArcs(TModele& m);
void AfficheFluxNonOrientes(TModele& m);
void AfficheFluxOrientes(TModele& m);
void AfficheFluxEtModes(TModele& m);

// Clears the one-way flag of every record whose reverse pair is also in
// the file; never sets one back.
void MarqueFluxReciproques(TModele& m);
// Ascending absolute value, equal ones in their order, so that the largest
// are drawn last and on top. Width, colour and pairing stay in place.
void TrieArcVal1(TModele& m);

// The plain forms the fast ones above must match record for record.
void MarqueFluxReciproquesSimple(TModele& m);
void TrieArcVal1Simple(TModele& m);
void AfficheFluxEtModesSimple(TModele& m);

// Width of the flow tables for a percentage; 0 outside the table.
int LargeurFlux(double pourcentage, bool oriente);
// The maximum rounded down to its first significant digit: 347.8 gives 300.
double ArrondiPremierChiffre(double maximum);

inline const std::string kAucuneValeurPositive =
    "Aucune valeur positive dans le fichier arc-valeur 1 : rien n'est tracé.";
