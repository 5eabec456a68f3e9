// Removing the arcs between two nodes, and a node with all its arcs: the
// primitives the editors and the timetable editing build on. Both raise the
// graph version; neither redraws.
#pragma once

#include <cstdint>

struct TModele;

// Every arc of `mode` between the codes a and b, either way round; with
// EliminationHoraire only those leaving at `depart` and arriving at
// `arrivee` (minutes). Reports the count and the last position removed when
// MessageElimination is set.
void ElimineArcsEntreNoeuds(TModele& m, double a, double b, int16_t mode, int16_t depart, int16_t arrivee);
// The removal report of `elimines` arcs, the last at position `dernier`,
// when MessageElimination is set.
void SignaleElimination(TModele& m, int32_t elimines, int32_t dernier);

// Every arc with the code at an end, then the first node of the code; the
// node lists refilled and the value records re-pointed. Reports unless
// SansMessageElimNoeud. OrdreNoeuds keeps its size but not its content: the
// caller sorts the nodes again before drawing.
void ElimineNoeud(TModele& m, double code);
