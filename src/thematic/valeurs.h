// Values on the network: the records of the arc-value and node-value files,
// the flow lists, the per-node values of the value mode shown, and the
// settings of the value drawings. All of it lives in TModele::Valeurs.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "thematic/etat_statistiques.h"

struct TModele;

// One value on an ordered node pair. The field order is the one every
// producer of value lists relies on.
struct TArcValeur {
  double dblCodeDe = 0;
  int16_t IndiceDe = 0;  // 0 until linked to a node
  double dblCodeVers = 0;
  int16_t IndiceVers = 0;
  double Valeur = 0;     // never 0 after a reading
  bool Apparie = false;  // paired with a record of the other slot
  float Epaisseur = 0;   // line width of the drawing
  TCouleur Couleur = 0;
  bool Affiche = false;
};

// One value on a node.
struct TNoeudValeur {
  int16_t Indice = 0;  // the node in Noeuds; 0 when none got the value
  double Code = 0;
  float Valeur = 0;        // value of the current value mode
  float Valeur1 = 0;       // node-value file 1 ("état final")
  float Valeur2 = 0;       // node-value file 2 ("état initial")
  float ValeurClasse = 0;  // the value that picks the class colour
  int16_t Type = 0;
};

// Raised by the readers; the callers turn it into their own message.
struct ErreurLectureValeurs : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct TValeurs {
  // ---- Arc-value files, slot 1 "état final" and slot 2 "état initial" ----
  std::vector<TArcValeur> ArcsVal1 = std::vector<TArcValeur>(1);
  int32_t NbArcsVal1 = 0;
  std::vector<TArcValeur> ArcsVal2 = std::vector<TArcValeur>(1);
  int32_t NbArcsVal2 = 0;

  // ---- Flow list: valued node pairs made by the path indicators ----
  std::vector<TArcValeur> ListeFlux = std::vector<TArcValeur>(1);
  int32_t NbFlux = 0;

  // ---- Node-value files ----
  std::vector<TNoeudValeur> NoeudsVal = std::vector<TNoeudValeur>(1);  // record k = line k of file 1
  int32_t NbNoeudsVal1 = 0;
  int32_t NbNoeudsValLus = 0;
  int32_t NbNoeudsVal2 = 0;
  bool FusionValeurs = false;  // file 1 keeps the smaller value ("Fusion..")

  // ---- Per-node values of the value mode shown, by decreasing |value| ----
  std::vector<TNoeudValeur> ValeursNoeuds = std::vector<TNoeudValeur>(1);
  std::vector<float> FacteursCercles = std::vector<float>(1);
  std::string ModeValeur;  // "Valeur1", "Valeur2", "Multiplication", ...

  // ---- Reference maxima of the circle sizes (kept until the program ends;
  // MaximumValeurs, the graphic scale, the decimal separator and the other
  // start values of the value drawings are in Affichage) ----
  float MaximumReference = 0;
  float MaximumDiffAbsolues = 0;
  float MaximumDiffRelatives = 0;

  // ---- Flow drawings: the flow that stands for 100 % of the widths ----
  float MaximumFlux = 0;

  // ---- Controls of the statistics dialog that the computing code reads ----
  TEtatStatistiques Statistiques;

  // ---- Services of later subsystems, empty until they are built ----
  // Fills and shows the statistics dialog.
  std::function<void(TModele&)> AfficheStatistiques;
  // Height of an arc's midpoint above the drawing plane under the relief
  // valuation (0 when there is none): time, length (overwritten with the
  // chord), mode code, end positions, arc, origin and destination nodes.
  std::function<double(TModele&, float temps, float& longueur, int16_t mode, float x1, float y1, float x2, float y2,
                       int32_t arc, int32_t noeudDe, int32_t noeudVers)>
      CalculeHauteurMilieuArc;
};
