// What the installed arcs say about the graph: the mode of each node, the
// one-way arcs, the census of the modes present with the mode lists of the
// dialogs, and the list of modes present used by the analysis dialogs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TModele;

// One mode met in the arcs; Nom is the mode's name cut or padded to 35.
struct TModePresent {
  int16_t Numero = 0;
  int16_t Code = 0;
  std::string Nom;
};

inline constexpr int kNbModesPresentsMax = 50;

struct TRecensementModes {
  // Entries 1..NbModesPresents, in the order their modes first occur in the arcs.
  std::vector<TModePresent> ModesPresents = std::vector<TModePresent>(kNbModesPresentsMax + 1);
  int16_t NbModesPresents = 0;
  // Mode buttons loaded on the arc drawing dialog.
  int16_t NbBoutonsModes = 0;
};

// ModeNoeud of every node from the modes of the arcs that touch it.
void AffecteModesNoeuds(TModele& m);
// Oriente of every arc: timetabled arcs and arcs of one-way modes are
// one-way, except that two opposite untimetabled arcs of the same one-way
// mode make one two-way link.
void DefinitOrientationArcs(TModele& m);
// Present and NbArcsMode of the mode list, the mode lists of the arc editor,
// the node timetables and the arc look, and the mode buttons of the arc
// drawing.
void RecenseModesPresents(TModele& m);
// ModesPresents, GrapheOriente and the mode lists of the nodal indicators
// and the partial networks.
void EtablitListeModesGraphe(TModele& m);
