// The node x node matrices of the minimal paths: the best direct arc of each
// pair, the working matrix of the Floyd runs, the path values and the
// predecessors. All are dense (N + 1)^2 blocks indexed (origin, destination)
// and used from 1; 32000 stands for no path, 0 in MatArcsMin for no arc.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "paths/matrice_dense.h"

// The value of a pair that no path joins, in every path matrix.
inline constexpr float kSansChemin = 32000.0f;

// At the default limit of 15000 nodes each matrix holds 2.25e8 cells: the
// fields are ordered widest first so that the only padding left is the two
// bytes that keep every cell's fields aligned. Packing the cells tighter
// would leave fields at odd addresses, which any reference to them (a
// comparison, a std::max) would read as undefined behaviour.
struct TArcMinimal {
  float Valeur = 0;           // value of the best direct arc; 0 = no arc
  float Valeur2 = 0;          // second value of that arc (two-value builder)
  int16_t Temps = 0;          // whole minutes of the kept arc (timetable builder)
  int16_t Mode = 0;           // mode code of the kept arc
  int16_t NbArcsPaire = 0;    // slots of the pair in ArcsParPaire in use
};

struct TCheminMinimal {
  double Valeur = 0;          // value of the best path; 32000 = no path
  float Valeur2 = 0;          // second value of that path (two-value runs)
  int16_t Mode = 0;           // mode of the direct arc, or the path mode
};

struct TPredecesseur {
  int16_t Precedent = 0;      // node before the destination; 0 = none known
  int16_t Mode = 0;           // mode of the last arc
  float Valeur = 0;           // value of the last arc
};

static_assert(sizeof(TArcMinimal) == 16);
static_assert(sizeof(TCheminMinimal) == 16);
static_assert(sizeof(TPredecesseur) == 8);

// A matrix that knows whether it has been dimensioned anew since a given
// moment: the ferry adjustment must tell a cell it adjusted itself from a
// cell a new build put there.
template <class T>
class TMatriceSuivie : public TMatriceDense<T> {
 public:
  void Dimensionne(std::size_t n) {
    ++generation_;
    TMatriceDense<T>::Dimensionne(n);
  }
  void Vide() {
    ++generation_;
    TMatriceDense<T>::Vide();
  }
  void RemetAZero() {
    ++generation_;
    TMatriceDense<T>::RemetAZero();
  }
  std::uint64_t Generation() const { return generation_; }

 private:
  std::uint64_t generation_ = 0;
};

// A ferry cell of MatArcsMin raised by 90 minutes for a heavy goods vehicle,
// with the value the builder had given it.
struct TFerryAjuste {
  int32_t Origine = 0;
  int32_t Destination = 0;
  float ValeurConstruite = 0;
  float ValeurAjustee = 0;
};

// The working matrices of the heavy-goods passes over ferry networks
// (jonctions_pl.h).
struct TTravailFerriesPL;

struct TMatricesChemins {
  TMatriceSuivie<TArcMinimal> MatArcsMin;
  TMatriceDense<float> MatFloyd;
  TMatriceDense<TCheminMinimal> CheMin;
  TMatriceDense<TCheminMinimal> CheMinPL;
  TMatriceDense<TPredecesseur> MatPrec;
  // Filled by the connection times, the equipment location and the
  // circuity indicators; empty until those run.
  TMatriceDense<TPredecesseur> MatConnexions;
  TMatriceDense<TCheminMinimal> MatLocalisation2;
  // The reference values of the circuity indicators alone: 8 bytes a cell
  // where a path cell takes 16, at 15000 nodes 1.8 GB rather than 3.6.
  TMatriceDense<double> CheMinReference;

  bool FerryAjustePL = false;
  // The ferry cells adjusted by the last initialisation, and the build of
  // MatArcsMin they belong to.
  std::vector<TFerryAjuste> FerriesAjustes;
  std::uint64_t GenerationFerries = 0;

  // Kept from one heavy-goods run to the next within a series of runs (a
  // hierarchy makes hundreds on one graph less one element): the system's
  // zeroing of fresh pages at each run took a quarter of a run on a small
  // network. Given back when the series ends.
  std::shared_ptr<TTravailFerriesPL> TravailFerriesPL;

  // Bytes free for new matrices; left empty the system's figure is read.
  // Tests set it to play a machine short of memory.
  std::optional<std::uint64_t> MemoireDisponibleImposee;
};
