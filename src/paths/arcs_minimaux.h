// The minimal-arc matrix for the current valuation, the starting state of a
// Floyd run, and the choice of the valuation.
#pragma once

#include <string>

struct TModele;

// Builds MatArcsMin (and under "Horaires" the timetable tables) for
// m.Valuation, then enables "&Arcs minimaux" and "&Chemins minimaux" unless
// the matrices could not be had.
void PrepareMatriceArcsMinimaux(TModele& m);

// The timetable tables of the Floyd runs for the working graph: MatArcsMin
// of the permanent links, ArcsParPaire cut to the graph thickness. False,
// with the memory message, when they cannot be had.
bool PrepareTablesHorairesFloyd(TModele& m);

// MatFloyd, CheMin, MatPrec and, for heavy goods (AdaptationPL), CheMinPL
// from MatArcsMin; without heavy goods CheMinPL is left empty. False, with
// a message, when they cannot be had; the Floyd runs then do nothing.
bool InitialiseMatricesFloyd(TModele& m);

// The valuation chosen in the options dialog: set, built, menus shown to
// suit it, saved in the settings.
void ChoisitValuation(TModele& m);
// The same without the settings; false when no valuation option is chosen
// (nothing changes then).
bool AppliqueValuationChoisie(TModele& m);

// MatArcsMin dimensioned anew for the current node count, every cell zero.
// When the memory is short it is released instead and the builders'
// message is shown; false then.
bool DimensionneMatArcsMin(TModele& m);

// Shows `texte` as a matrix failure: the OK button and the application's
// title; the text is kept in m.Message.
void SignaleEchecMatrice(TModele& m, const std::string& texte);

extern const char* const kMessageMemoireArcsMinimaux;
extern const char* const kMessageMemoireArcsMinimauxHoraires;
extern const char* const kMessageMemoireCheminsMinimaux;

// The working arcs changed outside a load (their order, ends or values):
// MatArcsMin is released, so that the next run that needs it builds it
// again rather than read the arcs of before.
void MarqueMatArcsMinPerimee(TModele& m);
