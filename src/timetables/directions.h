// The direction table of a node: each row a direction, the set of stops the
// trains classed in it serve after the node, with the earliest usable
// departure in its first cell. Rows and columns are counted from 1.
#pragma once

#include <cstdint>

#include "timetables/etat_horaires_noeuds.h"

// No direction; the table ready for rows 1..30 and grown past them as needed.
void ReinitialiseTable(TTableCorrespondances& t);
// A new last row, its cells empty; its number.
int32_t OuvreDirection(TTableCorrespondances& t);

// The row holding the node when exactly one does; 0 when none does; minus
// the number of rows holding it when several do.
int32_t TrouveDirectionDuNoeud(const TTableCorrespondances& t, int32_t noeud);
bool DirectionContientNoeud(const TTableCorrespondances& t, int32_t ligne, int32_t noeud);
// The same, counting only the stops that end no train of the direction.
bool DirectionContientNoeudActif(const TTableCorrespondances& t, int32_t ligne, int32_t noeud);
int32_t CompteNoeudsDirection(const TTableCorrespondances& t, int32_t ligne);
// The column of the node in the row, 0 when it is not there.
int32_t ColonneNoeud(const TTableCorrespondances& t, int32_t ligne, int32_t noeud);
// The node in the row's first empty cell, a column added when there is
// none; the column it went into.
int32_t AjouteNoeudDirection(TTableCorrespondances& t, int32_t ligne, int32_t noeud);
// The stops of `ligne` that `cible` lacks go to `cible`, which keeps the
// earlier of the two first departures.
void ReunitDirections(TTableCorrespondances& t, int32_t ligne, int32_t cible);
// The later rows move up one; the row freed at the end is emptied.
void SupprimeDirection(TTableCorrespondances& t, int32_t ligne);
// A direction whose stops all run on in an earlier one goes; one that
// shares a running-on stop with earlier ones is merged into the last of
// them.
void FusionneDirections(TTableCorrespondances& t);
