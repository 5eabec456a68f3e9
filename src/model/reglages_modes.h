// The transport-mode keys of the settings file, in the section "Modes de
// transport": for 23 modes the name followed by ".Epaisseur", ".Couleur",
// ".Vitesse" and, for 13 of them, ".SéquenceModale".
#pragma once

struct TModele;

// Step of ChargeParametres: reads the 82 mode keys into the mode records.
void ChargeReglagesModes(TModele& m);

// A whole-number setting as its field takes it: the nearest whole number of
// the value read, a half to the even neighbour; a value the field cannot
// hold gives the key's default rather than a wrapped or overflowing number.
long long EntierReglage(double lu, const char* defaut, long long minimum, long long maximum);

// A real setting as its field takes it: a value that is not a finite number
// (or, for a single, lies beyond single precision) gives the key's default.
double ReelReglage(double lu, const char* defaut, bool simple);
