// Minimal paths of a heavy goods vehicle: the rest rule that turns a
// driving time into the time a lorry needs with its compulsory breaks and
// daily rests, the Floyd runs that use it, and the iterated run for
// networks whose paths cross by ferry.
#pragma once

#include <cstdint>
#include <functional>

#include "paths/matrice_dense.h"
#include "paths/matrices.h"
#include "paths/repos_pl.h"

struct TModele;

// Driving block, break, daily rest and the tolerance after a second block,
// in minutes.
inline constexpr double kBlocConduitePL = 270;
inline constexpr double kPausePL = 45;
inline constexpr double kReposPL = 540;
inline constexpr double kTolerancePL = 60;

// The rest rule (TempsAvecReposPL) started from a block state: 1 when the
// time continues a block already driven since the last rest.
double TempsAvecReposPL(double temps, int etatInitial);

// A trip as the iterated run evaluates it: driving segments and crossings
// alternating, Conduite[0], Traversee[0], Conduite[1], ..., Conduite[n].
struct TTrajetPL {
  int NbTraversees = 0;  // 0 to 4
  float Conduite[5] = {};
  float Traversee[4] = {};
};

// The lorry's time for a trip. A crossing of more than 540 minutes counts
// as the daily rest; a shorter one is deducted from a rest due at the
// port; the driving on either side of a crossing is judged together.
float EvalueTrajetPL(const TTrajetPL& trajet);

// EvalueTrajetPL of a trip without crossing, the rule on one drive of
// `conduite` minutes, without its loop over the blocks.
float EvalueConduitePL(float conduite);

// Replaces every value of CheMin below 32000 by its rule's value. Minutes
// only: under any other valuation the values are lengths and stay.
void AppliqueTempsReposPL(TModele& m);

// Oriented Floyd on plain times keeping, beside each improved path over
// 270, its rule's value in CheMinPL; CheMin receives the lorry's values.
// Under a valuation other than "Temps" the plain oriented Floyd. False,
// nothing computed, when the matrices do not match the graph.
bool CalculeFloydOrientePL(TModele& m);

// The relaxation of CalculeFloydOrientePL on the working matrix f and the
// heavy-goods matrix pl: the plain loop, and a fast form that ends with
// the same f and the same pl in every cell of f over 270 (false, nothing
// done, when it cannot run).
void FloydOrientePLReference(TMatriceDense<float>& f, TMatriceDense<TCheminMinimal>& pl,
                             const std::function<void(int32_t)>& avantEtape);
bool FloydOrientePLRapide(TMatriceDense<float>& f, TMatriceDense<TCheminMinimal>& pl,
                          const std::function<void(int32_t)>& avantEtape);

// Floyd passes over the whole matrix, repeated until one improves
// nothing, for paths that may cross by ferry; CheMin and CheMinPL end
// with the lorry's values. Ends with the message "Il y a eu  n
// itérations". False when the matrices do not match the graph or the
// shapes of the paths find no room (message shown).
bool CalculeFloydPLIteratif(TModele& m);

// The heavy-goods run of the path-run dispatcher, to call after
// InitialiseMatricesFloyd when AdaptationPL is on: the iterated run when a
// ferry was adjusted, otherwise the oriented heavy-goods Floyd, or the
// non-oriented Floyd followed by the rest rule under the hourglass. After
// it CheMinPL holds the same values as CheMin.
bool LanceCalculCheminsPL(TModele& m);
