// Progress of long loops: the main window's bar and status panel 5, and the
// progress window "Calcul en cours" with elapsed and estimated times.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

struct TModele;

struct TEtatProgression {
  std::chrono::steady_clock::time_point Debut{};
  int16_t CompteurRafraichissement = 0;
};

void AfficheProgression(TModele& m, double total, double courant, const std::string& message);
// Returns the current count as the caller should keep it: a call with 0 or
// 1 starts the run and gives 1.
double AfficheTempsDeCalcul(TModele& m, double total, double courant, const std::string& libelle);
