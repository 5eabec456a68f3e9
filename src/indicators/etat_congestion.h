// What road congestion and the time losses keep between two commands: the
// hourly shares of the daily flows last given, the last global results, the
// straight-line mean speeds before and after congestion, and the
// connection times summed per arc.
#pragma once

#include <cstdint>
#include <vector>

struct TEtatCongestion {
  // Percent of the daily flow taken as the hourly flow, per road group;
  // 0 until the user gives one.
  float PourcentageHoraireAutoroutes = 0;
  float PourcentageHoraireUrbain = 0;
  float PourcentageHoraireRoutes = 0;

  float CongestionGlobale = 0;
  float PerteTempsGlobale = 0;
  float PerteVitesseMoyenneEuclidienneGlobale = 0;

  // Per node 0..N, used from 1: the straight-line mean speeds at maximum
  // speed and congested, of the last speed loss.
  std::vector<double> ValeursIndicateur2 = std::vector<double>(1);
  std::vector<double> ValeursIndicateur3 = std::vector<double>(1);

  // Per arc 0..NbArcs, used from 1: the connection times summed onto the
  // arc and their count. 32-bit: a busy node's sums pass 32767.
  std::vector<int32_t> TempsConnexionsArcs = std::vector<int32_t>(1);
  std::vector<int32_t> NbConnexionsArcs = std::vector<int32_t>(1);
};
