// State of the indicators drawn from the path matrices: the per-node result
// vector every node indicator fills, the settings the results dialog hands
// them, the dialog controls they read at the moment of the computation, and
// what the values from or to one node need of the timetable runs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The fields of the first kept timetable path of an ordered pair that the
// values from or to one node read. The defaults are those of the no-path
// record.
struct TCheminHoraireRetenu {
  int16_t HeureDepart = 32000;          // minutes, 1440 added past midnight
  int16_t HeureArrivee = 32000;
  int32_t TempsCorrespondances = 32000;  // minutes in connections, first and last waits left out
};

// What the timetable runs leave for the values from or to one node. The
// timetable subsystem sets the hook to read its path records; while it is
// empty every pair answers the no-path record, so the timetable options
// give zeros.
struct TResultatsHoraires {
  // Reference time of the timetable runs in minutes; 0 when none entered.
  int16_t HeureReference = 0;
  // The text box HRéférence of frmCheminsHoraires, hhmm as typed.
  std::string HRéférence;
  // First kept path of the pair (a, b) by the last timetable run.
  std::function<TCheminHoraireRetenu(int32_t a, int32_t b)> PremierChemin;
};

// The controls of the minimal-path results dialog ZekForCM that the
// computations read when they run.
struct TEtatZekForCM {
  // Frame ValeurDuNoeudVal, tested in this order; the first one set wins.
  bool ValTMDépartNoeudSélec = true;  // selected at the first showing
  bool ValTTotalDépartNoeudSélec = false;
  bool ValTMVersNoeudSélec = false;
  bool ValTTotalVersNoeudSélec = false;
  bool ValHDepVersNoeudSélec = false;
  bool ValHDepDépartNoeudSélec = false;
  bool ValHArrDépartNoeudSélec = false;
  bool ValHArrDépartNoeudSélecEnMinutes = false;
  bool ValHDepVersNoeudSélecEnMinutes = false;
  bool ValHArrVersNoeudSélec = false;
  bool ValSomTpsCorrespDépart = false;
  bool ValSomTpsCorrespVers = false;
  bool ModesDuCheminDépart = false;
  bool ModesDuCheminVers = false;

  bool Pond = false;  // check box "Pondéré"
};

struct TIndicateursChemins {
  // Per-node result of the last node indicator, 0..NbNoeuds, used from 1.
  // An indicator that computes nothing leaves it with element 0 alone, so
  // the node-value writer refuses it instead of repeating older values.
  std::vector<double> ValeursIndicateur = std::vector<double>(1);

  // Answer to the weighting question of the location by efficiency; it
  // stays as last answered for every later arrival sum.
  bool PonderationParPopulation = false;
  int16_t SeuilQuantiteAccessible = 0;  // in the unit of CheMin
  double AlphaPotentiel = 0;
  int16_t NbEquipements = 0;

  TEtatZekForCM ZekForCM;
  TResultatsHoraires Horaires;
};
