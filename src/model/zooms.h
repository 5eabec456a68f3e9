// The dialog "Zooms", in which the user ticks the presets of a zoom, and
// the two installers that splice a zoom's sub-network into the working
// graph: the multinodal one (several nodes replaced by a detailed network)
// and the nodal-inverse one (several nodes gathered into one). The nodal
// zoom goes through IntegreReseauLu with the node's code.
#pragma once

#include <cstdint>
#include <string>

struct TModele;

// Click of the box of preset n (ticking or unticking alike): the preset's
// own arc file is proposed in its sub-folder of RepertoireArcsNivN1 and
// becomes the choice, empty when cancelled. ZoneZoom04 reveals ZoneZoom01,
// which reveals ZoneZoom14.
void ZoneZoom_Click(TModele& m, int n, bool coche);
// "Ok": "&Paramètres du graphe..." disabled, the dialog hidden.
void Zooms_Ok_Click(TModele& m);
// "Annuler": ChoixZoom "Annule", the dialog hidden.
void Zooms_Annuler_Click(TModele& m);

// Every arc touching a code of CodesZoomMultinodal goes (the last arc fills
// each gap), then every node holding one of them; the nodes and arcs read
// are appended and all arcs linked again by code. False, with a message and
// the graph unchanged, when the copy as read is short or the graph would
// pass NbNoeudsMax, NbArcsMax or the 16-bit node indices.
bool IntegreZoomMultinodal(TModele& m, int32_t nbNoeudsLus, int32_t nbArcsLus);
// The same with CodesZoomInverse, and only the first node read appended.
bool IntegreZoomNodalInverse(TModele& m, int32_t nbArcsLus);

// Whether a graph of that many nodes and arcs may be installed; false after
// saying why (the graph in use is kept).
bool TailleGrapheAdmise(TModele& m, int64_t nbNoeuds, int64_t nbArcs, const std::string& titre);
