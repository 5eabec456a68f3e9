// The timetable of one node, the directions its departures serve, and the
// stops of a train run where a traveller can change: the state of the
// windows "Horaires (noeud)" and "Correspondances" and of the direction
// table they share. The Qt forms mirror it; the handlers in timetables/
// change it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "timetables/etat_horaires.h"

// "Horaires (noeud)": the departures or the arrivals of one node in one mode.
// Its mode list stays with the other mode lists a load fills
// (TDialoguesGraphe::frmHorairesNoeuds).
struct TEtatHorairesNoeuds {
  TListeHoraires ListeDéparts{{}, true};
  TListeHoraires ListeArrivées{{}, true};
  // The option "Arrivées" is chosen; "Départs" otherwise.
  bool HArrivées = false;
  // Which list stands in front of the other.
  bool ArrivéesDevant = false;
  std::string Etiquette1 = "H dép., H arr., Jours dép., Durée, Vers... (Vient de...)";
  // Minutes, as typed: the margin of the connection analysis.
  std::string MargeMin = "30";
  std::string DépartDe;
  bool Visible = false;

  // ---- Taken by the form; nothing happens while empty ----
  std::function<void()> Actualise;
};

// One cell of the direction table. In a row's first cell only PremierDepart
// and Nombre mean anything; the other cells hold the direction's stops.
struct TCelluleCorrespondance {
  int32_t Noeud = 0;  // 0: empty
  // The stop is the last of at least one train classed in the direction.
  bool Terminus = false;
  int16_t PremierDepart = 0;  // minutes; kAucunDepart: none
  int16_t Nombre = 0;
};

inline constexpr int16_t kAucunDepart = 32000;

// The directions of the node analysed: rows 1..NbDirections, columns
// 1..NbColonnesDirections (column 1 the summary, 2.. the stops, packed from
// the left). Rows and columns grow as the classing needs them.
struct TTableCorrespondances {
  int32_t NbColonnesDirections = 1;
  int32_t NbDirections = 0;
  // The arc record behind each line of the node's two lists, by position; 0
  // when a line no longer leads to one.
  std::vector<int32_t> ArcsDepartsNoeud, ArcsArriveesNoeud;
  // The two counts of the arrival analysed last.
  int32_t NbDirectionsOffertes = 0, NbDirectionsDansMarge = 0;

  // Row-major, rows 0..NbLignes()-1, columns 0..NbColonnesDirections.
  std::vector<TCelluleCorrespondance> Cellules;

  int32_t NbLignes() const {
    return static_cast<int32_t>(Cellules.size() / static_cast<std::size_t>(NbColonnesDirections + 1));
  }
  TCelluleCorrespondance& Cellule(int32_t ligne, int32_t colonne) {
    return Cellules[static_cast<std::size_t>(ligne) * static_cast<std::size_t>(NbColonnesDirections + 1) +
                    static_cast<std::size_t>(colonne)];
  }
  const TCelluleCorrespondance& Cellule(int32_t ligne, int32_t colonne) const {
    return Cellules[static_cast<std::size_t>(ligne) * static_cast<std::size_t>(NbColonnesDirections + 1) +
                    static_cast<std::size_t>(colonne)];
  }
};

// "Correspondances": the stops of the run listed in the missions window
// where a traveller can change, and the trains before and after it at the
// stop chosen.
struct TEtatCorrespondances {
  // In the run's running order; the two others sorted as text.
  TListeHoraires ListeGaresCorres{{}, true};
  TListeHoraires ListeCorresAvant{{}, true};
  TListeHoraires ListeCorresAprès{{}, true};
  bool CorresAutresModes = false;
  bool ListeCorresAvantActive = true, LabelAvantActif = true;
  bool ListeCorresAprèsActive = true, LabelAprèsActif = true;
  // Panel 1 of the status bar.
  std::string StatusBarCorres;
  bool Visible = false;

  // ---- Taken by the form; nothing happens while empty ----
  std::function<void()> Actualise;
};

// Timetabled arcs by train number and by node, rebuilt when the graph
// changes; defined in timetables/index_trains.h.
class TIndexTrains;

struct THorairesNoeuds {
  TEtatHorairesNoeuds frmHorairesNoeuds;
  TTableCorrespondances Table;
  TEtatCorrespondances frmCorrespondances;

  std::shared_ptr<TIndexTrains> Index;
};
