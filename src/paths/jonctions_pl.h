// The join of two legs in the heavy-goods passes over ferry networks: the
// shape each pair keeps of its best path, the leg as a join reads it, and
// the join itself. Shared by the plain passes and their fast form, so that
// both evaluate, accept and store a trip by the same code.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "paths/floyd_rapide.h"
#include "paths/matrice_dense.h"
#include "paths/matrices.h"
#include "paths/poids_lourds.h"

// The shape of a pair's best path (the six working matrices of the run,
// held together so that a leg is read from one place).
struct TFormePL {
  float ConduiteAvant = 0;   // driving from the origin to the first crossing
  float Traversee = 0;       // positive when the path crosses
  float ConduiteApres = 0;   // driving from the last crossing to the destination
  float ConduiteEntre = 0;   // positive when it crosses twice: driving between the crossings
  float Traversee1 = 0;      // the two crossings of a path that crosses twice
  float Traversee2 = 0;
};

// A leg as the join reads it.
struct TJambePL {
  int NbTraversees = 0;  // 0, 1 or 2
  float Av = 0, Tr = 0, Ap = 0, En = 0, T1 = 0, T2 = 0;
  float F = 0;           // plain time, for a leg that does not cross
};

// The fast form's matrices (poids_lourds_ferries_rapide.cpp).
struct TJambesRapidesPL;

struct TTravailFerriesPL {
  TMatriceDense<TFormePL> Formes;
  std::shared_ptr<TJambesRapidesPL> Rapides;
};

struct TEtatPL {
  TMatricesChemins& c;
  TMatriceDense<TFormePL>& formes;
  // Where the fast form finds its matrices of the previous run, and leaves
  // them; without it, it takes its own for the run.
  TTravailFerriesPL* travail = nullptr;
};

// The mode of a direct ferry in CheMinPL.
inline constexpr int16_t kModeFerryJambePL = 2;

// The leg a -> b as a join reads it now. A pair whose direct arc is a
// ferry is read afresh from its value at every read. Inline: the fast form
// reads a leg for each row and each join it makes.
inline TJambePL LitJambePL(TEtatPL& e, int32_t a, int32_t b) {
  TFormePL& f = e.formes(a, b);
  const TCheminMinimal& pl = e.c.CheMinPL(a, b);
  // Its crossing while the direct ferry is still its best path, no
  // crossing once something better was found.
  if (pl.Mode == kModeFerryJambePL) {
    const float direct = e.c.MatArcsMin(a, b).Valeur;
    f.ConduiteAvant = 0;
    f.ConduiteApres = 0;
    f.Traversee = static_cast<float>(pl.Valeur) >= direct ? direct : 0;
  }
  TJambePL j;
  j.F = e.c.MatFloyd(a, b);
  if (f.Traversee > 0) {
    j.NbTraversees = f.ConduiteEntre > 0 ? 2 : 1;
    j.Av = f.ConduiteAvant;
    j.Tr = f.Traversee;
    j.Ap = f.ConduiteApres;
    j.En = f.ConduiteEntre;
    j.T1 = f.Traversee1;
    j.T2 = f.Traversee2;
  }
  return j;
}

// How a join puts two legs together, by the crossings of each.
enum class TCasJonctionPL { Aucun, Sans, TraverseeAvant, TraverseeApres, DeuxUne, DeuxDeux, UneDeux, DeuxFois };

// The trip of two joined legs; Aucun when a leg crossing twice meets a
// leg that does not cross.
TCasJonctionPL ConstruitTrajetPL(const TJambePL& x, const TJambePL& y, TTrajetPL& t);

// The join of i -> k (x, as last read) and k -> j; true when (i, j) took
// the trip, its value and its shape stored. x is read again when the pair
// just stored is i -> k itself.
bool JoinsJambesPL(TEtatPL& e, int32_t i, int32_t k, int32_t j, TJambePL& x);
// What the join does once it takes the trip: (i, j) gets the candidate and
// the trip's shape, and x is read again when (i, j) is i -> k itself. y is
// the leg k -> j as last read, cas the way the legs were put together.
void RangeJointPL(TEtatPL& e, int32_t i, int32_t k, int32_t j, TJambePL& x, const TJambePL& y, TCasJonctionPL cas,
                  float candidat);

// Called before step k of pass `passe` (both from 1).
using TEtapePL = std::function<void(int32_t passe, int32_t k)>;

// Passes of steps k = 1..n, each step preceded by avantEtape, repeated
// until a pass in which no step stored anything; the number of passes, the
// last one included. etape(passe, k) says whether step k stored something.
template <class FEtape>
int32_t RepetePassesPL(int32_t n, const TEtapePL& avantEtape, FEtape&& etape) {
  int32_t passe = 0;
  bool change;
  do {
    ++passe;
    change = false;
    for (int32_t k = 1; k <= n; ++k) {
      avantEtape(passe, k);
      change |= etape(passe, k);
    }
  } while (change);
  return passe;
}

// Whole passes of joins i -> k -> j, k outermost, repeated until one
// improves nothing; the number of passes, the last one included. The plain
// loops, kept as the reference the fast form must match to the bit.
int32_t PassesFerriesPLReference(TEtatPL& e, const TEtapePL& avantEtape);
// The same passes, the same values of CheMinPL and MatFloyd to the bit and
// the same count, with the joins that cannot store anything left out. 0,
// nothing done, when its working matrices find no room. jeu: the
// instruction set its marking of the joins uses (SSE2: the scalar form),
// by default the widest the processor has.
int32_t PassesFerriesPLRapides(TEtatPL& e, const TEtapePL& avantEtape,
                               TJeuInstructions jeu = TJeuInstructions::Auto);
// The bytes the fast form takes beside the run's matrices.
std::uint64_t OctetsPassesFerriesPLRapides(int32_t n);
