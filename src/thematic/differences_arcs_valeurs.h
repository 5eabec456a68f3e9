// Comparison of the two arc-value slots, pair by pair, written into slot 1:
// the values of slot 1 become the differences and the pairs that only slot 2
// holds are appended to it. Two records pair when they join the same two
// nodes either way round. Not repeatable: a second run works on the first
// run's results until the files are read again.
#pragma once

struct TModele;

// Paired I - F, slot 1 alone -F, slot 2 alone I (F slot 1, I slot 2).
void CalculeDifferenceAbsolueArcVal(TModele& m);
// Paired (I - F) / F x 100 (100 x sign of I when F is 0), slot 1 alone -100,
// slot 2 alone 100.
void CalculeDifferenceRelativeArcVal(TModele& m);
