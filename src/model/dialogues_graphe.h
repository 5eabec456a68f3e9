// The controls of other windows that loading a graph fills, empties or
// resizes. The core holds them so that the computing code can read them and
// each window, once built, shows them as they stand here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/etat_reseaux.h"
#include "model/liste.h"

// Window heights are in twips, the unit the windows' layouts were drawn in.
inline constexpr int32_t kHauteurModifArcs = 2595;               // editing controls only
inline constexpr int32_t kHauteurModifArcsAjoutFichiers = 4185;  // with the list of added files
inline constexpr int32_t kHauteurTraceArcsConception = 4515;     // without any mode button
inline constexpr int32_t kEcartBoutonsModes = 230;               // one mode button

struct TDialoguesGraphe {
  // Arc editor "Modification des arcs".
  struct {
    TListe listeModes;
    TListe ListeFichArcs;  // the arc files added since the last load
    int32_t Height = kHauteurModifArcs;
    bool AjoutFichierArcsEnCours = false;  // set while arc files are being added
  } ModifArcs;

  // Node timetables "Horaires (noeud)".
  struct {
    TListe ListeDesModes;
  } frmHorairesNoeuds;

  // Arc look "Aspect visuel des arcs".
  struct {
    TListe ListeDesModes;
    uint32_t Image1 = 0;  // colour box: the shown mode's colour
    // "Arc commun", "Arc en plus" or "Arc en moins".
    std::string OptionArc = "Arc commun";
  } AspectVisuelArcs;

  // Arc drawing "Arcs": element 0 of the mode buttons is the hidden design
  // template; elements 1..NbBoutonsModes carry the mode names.
  struct {
    std::vector<std::string> Option3DMode = {"Option1ghhyyryery"};
    int32_t Height = kHauteurTraceArcsConception;
  } TraceArcs;

  // Nodal indicators.
  struct {
    TListe ListeModesTransport;
  } IndicZek;

  // Partial networks "Réseaux empruntés".
  TEtatReseaux Reseaux;
};
