// The timetable tables built with the minimal-arc matrix: the per-pair slots
// of timetabled arcs for the Floyd on timetables, and the path slots and
// forward-star starts that the Dijkstra searches fill.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "timetable_paths/tableau3.h"

struct TTablesHoraires {
  // (origin, destination, slot): index in Arcs of the pair's k-th arc, 0
  // when the slot is empty. Slot 1 is never a timetabled arc's in the
  // timetable build.
  TTableau3<int32_t> ArcsParPaire;
  // (origin, destination, rank): index of a kept timetable path record.
  TTableau3<int32_t> pCheMin;
  // 1..N + 1: first position of each node's arcs in the forward star.
  std::vector<int32_t> DebutArcsNoeud;
  // The graph and the MatArcsMin build the timetable tables of the Floyd
  // runs were made for; another build leaves MatArcsMin holding something
  // else, and the Floyd runs build the tables again before reading them.
  std::uint64_t VersionGrapheFloyd = 0;
  std::uint64_t GenerationArcsMinFloyd = 0;
  int32_t NbNoeudsFloyd = -1;
  int32_t NbArcsFloyd = -1;
};

struct TModele;

// Files the arcs of a kind ("Arcs": the working arcs; "ArcsDéveloppés": the
// developed arcs stored after them) into MatArcsMin (permanent links, both
// directions) and ArcsParPaire (timetabled arcs, slots 2 and up). A pair
// that needs a slot beyond NbPIndMax ends the filling with a message.
void RemplitMatriceArcsMinimauxHoraires(TModele& m, const std::string& valuation, const std::string& genre);

// The largest depth of any pair: the slot before its first empty one from
// slot 2 on, NbPIndMax when all are filled.
int16_t CalculeEpaisseurGraphe(TModele& m);
