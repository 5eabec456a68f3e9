// Path values compared to the hundredth, as the heavy-goods passes compare
// them: each value written with the picture "000000000000.00" and the two
// texts compared. Rounding noise below the hundredth then never counts as
// an improvement, so repeated passes come to an end.
#pragma once

#include <cstdint>

inline constexpr const char* kMotifCentieme = "000000000000.00";

// The value the picture shows, in hundredths: exactly what
// FormatNombre(valeur, kMotifCentieme, simple) writes, read back as a
// whole number. `simple` says the value is single precision.
int64_t CentiemesAuMotif(double valeur, bool simple);

// True when the picture of `candidat` (single precision) sorts strictly
// before the picture of `stocke` (double precision). Same answer as
// comparing the two FormatNombre texts, without writing them in the
// usual case: a value that clearly differs is decided by the numbers.
bool PrecedeAuCentieme(float candidat, double stocke);

// True when a candidate of at least `minorant` cannot sort before
// `stocke`: lets a loop refuse without finishing the candidate.
bool NePeutPrecederAuCentieme(double minorant, double stocke);
