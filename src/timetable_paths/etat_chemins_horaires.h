// State of the timetable paths: the pool of path records with its per-pair
// counts, the result list Chem, and what the last Dijkstra search left for
// the tracing, the paths dialog and the drawings. The per-pair slots pCheMin
// and the star starts DebutArcsNoeud live with the timetable tables.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "paths/matrice_dense.h"
#include "timetable_paths/etat_dialogue_horaires.h"

// A modal sequence: one letter per run of a mode, left-aligned, blank-padded.
using TSequenceModale = std::array<char, 8>;
inline constexpr TSequenceModale kSequenceVide{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

// One path of an ordered pair. The pool holds N x N of them, so the layout
// is kept to 56 bytes. Times are minutes after midnight of the reference
// day, 1440 added per midnight passed; 32000 means no time.
struct TEnregistrementChemin {
  float Valeur = 0;  // sum of the arc values; a travel time after the selection
  int16_t HeureDepart = 0;
  int16_t HeureArrivee = 0;
  int16_t NoeudDe = 0;
  int16_t NoeudVers = 0;
  int32_t TempsCorrespondances = 0;
  int16_t NbChangements = 0;
  std::array<int16_t, 4> HeuresCorrespondance{};  // minutes waited at each point
  std::array<int16_t, 4> NoeudsCorrespondance{};  // 0: empty position
  int32_t ModeChemin = 0;
  TSequenceModale SequenceModale = kSequenceVide;
  int32_t PremierTrain = 0;
  int32_t DernierTrain = 0;
  bool operator==(const TEnregistrementChemin&) const = default;
};
static_assert(sizeof(TEnregistrementChemin) <= 56);

// One entry of the result list Chem.
struct TChem {
  int16_t NoeudDe = 0;
  int16_t NoeudVers = 0;
  float Valeur = 0;
  int16_t HeureDepart = 0;
  int16_t HeureArrivee = 0;
  int16_t ModeChemin = 0;
  int16_t NbChangements = 0;
  int16_t TempsCorrespondances = 0;
  TSequenceModale SequenceModale = kSequenceVide;
  double PremierTrain = 0;
  double DernierTrain = 0;
  std::array<int16_t, 4> HeuresCorrespondance{};
  std::array<int16_t, 4> NoeudsCorrespondance{};
};

// One proposal of the Dijkstra searches: reaching a node by an arc.
struct TCandidat {
  int32_t Arc = 0;
  int16_t HeureDepart = 0;  // time the arc is left from its starting side
  int16_t Heure = 0;        // time at its arrival side
  int32_t NoeudDe = 0;      // in the direction of travel
  int32_t NoeudVers = 0;
  int16_t NbChangements = 0;
  int16_t Critere = 0;
};

struct TPredecesseurHoraire {
  int32_t Arc = 0;  // 0: the search's own node, or a node not reached
  int32_t NbChangements = 0;
  bool operator==(const TPredecesseurHoraire&) const = default;
};

// One step of a journey of the exact search: the arc taken into the node
// (0 at the search's own node), the step before (-1 none) and the time at
// the node: the arrival forward, the departure backward.
struct TEtapeTrajet {
  int32_t Arc = 0;
  int32_t Parent = -1;
  int32_t Heure = 0;
};

// The journeys of an exact search, each node's own even where they do not
// form one tree over the nodes: a node's journey is walked from its step
// back along the parents.
struct TTrajetsHoraires {
  std::vector<TEtapeTrajet> Etapes;
  std::vector<int32_t> EtapeNoeud;  // 0..N, -1: not reached
};

// The graph a derived table was built from: tables of another graph name
// nodes and arcs that may be gone, and their readers refuse them.
struct TOrigineGraphe {
  std::uint64_t Version = 0;
  int32_t NbNoeuds = -1;
  int32_t NbArcs = -1;
  bool operator==(const TOrigineGraphe&) const = default;
};

enum class TSensRecherche { Aucune, DepuisNoeud, VersNoeud };

struct TAtelierHoraire;
struct TIndexChem;

struct TCheminsHoraires {
  // ---- Path records: 0 all zero, 1 the no-path record, 2 reserved ----
  std::vector<TEnregistrementChemin> EnregistrementsChemins;
  int32_t DernierEnregistrementChemin = 2;
  TMatriceDense<int16_t> NbCheminsParPaire;  // slots of each pair in use
  TOrigineGraphe GrapheEnregistrements;       // graph of the records and slots
  // The departure and arrival of every arc (working and developed) as the
  // current run sees them: a run adds 1440 for a next-day trip here, never
  // to the arcs themselves, which keep their own times for the files.
  std::vector<int16_t> DepartsRun, ArriveesRun;

  // ---- Results: 1 the no-path entry, 2 reserved, results from 3 ----
  std::vector<TChem> Chem;
  int32_t NbChem = 2;
  // The entries of Chem by pair, kept from one reference time of an
  // interval run to the next (resultats_horaires.cpp); dropped with Chem
  // and at the end of the run.
  std::shared_ptr<TIndexChem> IndexChem;

  // ---- Dijkstra searches ----
  std::vector<TCandidat> Candidats = std::vector<TCandidat>(1);  // from 1
  int32_t NbCandidats = 0;
  std::vector<char> NoeudsFixes;        // 0..N, settled nodes
  std::vector<int32_t> HeuresNoeuds;    // 0..N, labels; -1: not reached
  std::vector<TPredecesseurHoraire> PredecesseursDepart;
  std::vector<TPredecesseurHoraire> PredecesseursArrivee;
  // Empty unless the last search was the exact one.
  TTrajetsHoraires Trajets;
  std::vector<int32_t> ArcsNoeuds = std::vector<int32_t>(1);  // stars, from 1
  bool EtoileConstruite = false;
  // Which star ArcsNoeuds holds, and of which graph.
  TSensRecherche SensEtoile = TSensRecherche::Aucune;
  TOrigineGraphe GrapheEtoile;
  // The threads of the runs over all nodes and what each keeps from one
  // run to the next (dijkstra_tous_noeuds.cpp): an interval run makes one
  // such run per reference time. Made by the first run.
  std::shared_ptr<TAtelierHoraire> Atelier;

  // ---- The last search, for the dialog and the drawings ----
  int32_t NoeudRecherche = 0;
  TSensRecherche SensRecherche = TSensRecherche::Aucune;
  int32_t HeureRecherche = 0;  // minutes
  TOrigineGraphe GrapheRecherche;

  // ---- The dialog frmCheminsHoraires ----
  TFormCheminsHoraires Dialogue;
};
