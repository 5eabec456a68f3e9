// The result of the last timetable search drawn for one node: the arcs of
// its path highlighted, circles as large as the waits, the times at the
// nodes of the path, and the modes of every node's best path written
// beside it. On Ima, and into the vector image while "Image &vectorielle"
// is ticked.
#pragma once

#include <cstdint>
#include <string>

struct TModele;

// The arc in its mode's colour at twice the mode's width, through its
// midpoint raised by the relief height; the pen of Ima stays so.
void SurligneArc(TModele& m, int32_t arc);

// One layer, "Attentes", "Arcs" or "Valeurs", of the path from the
// reference node to the drawn node after a search from the reference node
// (Vers), or from the drawn node to the reference node after a search
// towards it (Depuis). Nothing is drawn unless the last search was made on
// the graph in use, from or to the reference node, in that direction.
void TraceCheminHoraireVers(TModele& m, int32_t reference, int32_t dessine, const std::string& couche);
void TraceCheminHoraireDepuis(TModele& m, int32_t reference, int32_t dessine, const std::string& couche);

// The modal sequence of every node's kept path from the node ("De") or to
// it ("Vers"), 9 units below each node.
void AfficheEtiquettesHoraires(TModele& m, int32_t noeud, const std::string& sens);
