// What the path runs keep between two commands: the last sum of the paths,
// the per-node result of the last indicator, the last result file, the run
// the predecessor matrix belongs to, the assignment's flow matrix, and the
// hooks through which the dispatcher reaches the subsystems built later.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "paths/matrice_dense.h"

struct TModele;

// The routines of subsystems built later that the dispatcher and the
// hierarchies call. An empty hook does nothing, and a run that needs it is
// not complete.
struct TServicesCalculChemins {
  // Timetable paths, for "Horaires".
  std::function<bool(TModele&)> LanceCheminsMinimauxHoraires;
  // Removal of the arcs whose end node is gone (SupprimeArcsDeconnectes,
  // plugged by the editing commands); left empty, the node hierarchy calls
  // that routine itself. Inside a hierarchy its count goes through
  // SignaleFinDeCalcul, so that the hierarchy shows one box, not one per node.
  std::function<void(TModele&)> SupprimeArcsDeconnectes;
  // "Critères d'optimisation pour la hiérarchisation", shown before a
  // hierarchy whichever of its buttons closes it.
  std::function<void(TModele&)> AfficheCritOptArcs;
};

// The path run the predecessor matrix was seeded by, so that the recovery
// and the walks know whether they may read it.
struct TCalculEffectue {
  std::string Valuation;            // "" when no complete run stands
  int32_t NbNoeuds = 0;
  std::uint64_t GenerationArcsMin = 0;  // build of MatArcsMin the run started from
  bool TracesRecuperes = false;     // the recovery has completed MatPrec since
  std::uint64_t VersionGraphe = 0;  // the graph version the run read
};

// The position in ListeFlux of each unordered node pair, for the pair merge
// of the flow lists. Checked against the list at each use and built again
// when the list was replaced.
struct TIndexFlux {
  std::unordered_map<std::uint32_t, int32_t> Positions;
  int32_t NbFlux = -1;
  const void* Donnees = nullptr;
};

struct TCalculChemins {
  // The sum of all minimal paths; 0 when a pair cannot be reached.
  double SommeCheminsMinimaux = 0;
  // The per-node result of the last indicator, 0..N, used from 1.
  std::vector<double> ValeursIndicateur = std::vector<double>(1);
  // Full path of the last result file written.
  std::string FichierResultat;
  // Node count at the start of the node hierarchy.
  int16_t NbNoeudsInitial = 0;
  // Threads the hierarchies share their removals among: 0 takes one per
  // processor, 1 makes the removals one after the other.
  int32_t FilsHierarchies = 0;

  // Flow on each node pair, filled by the all-or-nothing assignment and
  // turned into ListeFlux by the conversion; 0..N, used from 1.
  TMatriceDense<float> MatFluxOD;

  TCalculEffectue Calcul;
  TIndexFlux IndexFlux;
  TServicesCalculChemins Services;
};
