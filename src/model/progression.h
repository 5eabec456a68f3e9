// Progress of long loops: the main window's bar and status panel 5, and the
// progress window "Calcul en cours" with elapsed and estimated times.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/plateforme.h"

struct TModele;

struct TEtatProgression {
  // Start of the current run of the progress window, in seconds of Horloge.
  double Debut = 0;
  // The window repaints on every tenth update; kept from one run to the next.
  int16_t CompteurRafraichissement = 0;
  // What the window's controls hold; the platform sees it at each repaint.
  TPlateforme::TFenetreCalcul Fenetre;
  // Seconds on a steady clock; tests put a clock of their own here.
  std::function<double()> Horloge;
};

// total: a positive count; courant: 0 or 1 before the loop, then the
// running count, last the total.
void AfficheProgression(TModele& m, double total, double courant, const std::string& message);
// Returns the current count as the caller should keep it: a call with 0 or
// 1 starts the run and gives 1.
double AfficheTempsDeCalcul(TModele& m, double total, double courant, const std::string& libelle);
