// What the removals of nodes and arcs keep between two calls: the switches
// their callers set around a call, the counters the results box reads, and
// the ticks of the validity-test dialog.
#pragma once

#include <cstdint>
#include <functional>

// The boxes of "Teste la validité du graphe", kept as the user left them
// between two showings.
struct TEtatTesteGraphe {
  bool chkNDbles = true;
  bool chkNIsolés = true;
  bool chkBoucles = true;
  bool chkADeconnectés = true;
  bool chkADoubles = true;
  // The Qt form, when there is one, shows and hides itself through these.
  std::function<void()> Montre;
  std::function<void()> Masque;
};

struct TEliminations {
  // ElimineArcsEntreNoeuds removes only the arcs whose departure and arrival
  // are the ones given.
  bool EliminationHoraire = false;
  // ElimineNoeud shows no report.
  bool SansMessageElimNoeud = false;
  // Arcs removed by the last ElimineNoeud.
  int32_t NbArcsEliminesNoeud = 0;

  // Items removed by the last run of each cleaning. 32 bits: a cleaning of
  // a big arc file removes far more than 32767.
  int32_t NbNoeudsDoubles = 0;
  int32_t NbNoeudsIsoles = 0;
  int32_t NbBoucles = 0;
  int32_t NbArcsDoubles = 0;
  int32_t NbArcsDeconnectes = 0;

  TEtatTesteGraphe TesteGraphe;

  // The optimise button of the arc timetable window (HorairesArcs.btnOptimise),
  // shown once the arcs have been cleaned or developed.
  bool BoutonOptimiseHorairesVisible = false;
};
