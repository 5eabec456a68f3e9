// The five computations of the gravity model, from the node populations and
// the path values of CheMin, into the arrays of m.Gravite.Resultats. Each
// dimensions its arrays anew. The plain form is the reference; the fast one
// shares the rows among threads and gives the same bits.
#pragma once

struct TModele;

enum class TFormeCalcul { Simple, Rapide };

// Per node i, Σ P(j) × D(i, j) / 1000, the sum in single precision; shows
// the total when "Total des sommations" of the SLP frame is ticked.
bool CalculeSommationsLignesPonderees(TModele& m, TFormeCalcul forme = TFormeCalcul::Rapide);

// A(i, j) = kW (kP P(i))^α / (kA (kL D(i, j))^β) for every ordered pair.
// False, with a message, when the matrix cannot be had.
bool CalculeAttractions(TModele& m, TFormeCalcul forme = TFormeCalcul::Rapide);

// The three largest positive attractions of each row, and the row sums / 100
// into SommesAttractions.
bool CalculeTroisPrincipalesAttractions(TModele& m, TFormeCalcul forme = TFormeCalcul::Rapide);

// The column sums into SommesAttractions: what each node receives.
bool CalculeSommesAttractionsAbsolues(TModele& m, TFormeCalcul forme = TFormeCalcul::Rapide);

// The flows of persons from the attractions and the column sums, with the
// auto-, total and exterior attractions and the evasions. False, with a
// message, when the flow matrix cannot be had.
bool CalculeAttractionsEnPersonnes(TModele& m, TFormeCalcul forme = TFormeCalcul::Rapide);
