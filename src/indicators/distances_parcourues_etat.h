// The distance model's state: the options of "Options du modèle Distance"
// (DistOp), the names and folders of its two files, and the arrays of the
// last run. Nothing is kept in the settings file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "paths/matrice_dense.h"

// DistOp by control: the choices of its two frames and what is enabled.
struct TEtatDistOp {
  bool OuiOrig = false;  // NonOrig otherwise
  bool OuiDest = false;  // NonDest otherwise
  bool EcranOrig = false, EcranDest = false, Distot = false;
  // EcranOrig, TexteOrig, Command3D1 follow OuiOrig; EcranDest, TexteDest,
  // Distot, Command3D2 follow OuiDest.
  bool ActifsOrig = false, ActifsDest = false;
  bool Visible = false;
};

struct TDistancesParcourues {
  TEtatDistOp DistOp;
  std::string RepertoireDistDest, FichierDistDest = "DistDest.dat";
  std::string RepertoireDistOrig, FichierDistOrig = "DistOrig.dat";
  // DP(i, j) = F(i, j) × D(i, j), in single precision.
  TMatriceDense<float> MatDistancesParcourues;
  // 64 bits: one flow of a thousand persons on a pair without a path
  // already adds 3.2·10^7.
  std::vector<int64_t> DistancesParDestination, DistancesParOrigine;
  int64_t TotalDestinations = 0;
};
