// The controls of the options dialog "Options" that the computing code
// reads: check boxes hold their value (1 ticked, 0 not), text boxes their
// text, option buttons whether they are selected. The Qt dialog mirrors
// this state in both directions; what a control does when it changes is in
// model/options_evenements.h.
#pragma once

#include <string>

struct TOptions {
  // The tab shown, 0 to 7 ("Générales" ... "Editeur"): callers set it before
  // showing the dialog, which otherwise opens on the last tab the user
  // chose. Visible while the dialog is on screen (the editors read it).
  int Onglet = 0;
  bool Visible = false;

  // ---- "Général": limits and editor ----
  std::string NbNoeudsMax = "15000";
  std::string NbArcsMax = "100000";
  std::string NbArcsValMax = "100000";
  std::string NbPIndMax = "150";
  std::string EditeurTexteExterne;

  // ---- "Redessiner": the six mode families, greyed while
  // chkRedessModesPrésents is ticked (they keep their values meanwhile) ----
  int chkRedessTousModesRoute = 1;
  int chkRedessTousModesUrbains = 0;
  int chkRedessModesCollectifsUrbains = 0;
  int chkRedessTousModesFerroviaires = 0;
  int chkRedessTGVSeulement = 0;
  int chkRedessAutoroute = 0;
  bool FamillesRedessActives = true;

  // ---- "Affichage" ----
  std::string SeuilSupAffNoms;
  std::string SeuilInfAffNoms;
  std::string texteNbLettres;
  int chkRedessModesPrésents = 0;
  int chkRedessAfficheNoeuds = 0;
  int chkRedessAfficheNomsNoeuds = 0;
  int chkRedessEffaceImage = 0;
  int Flèches = 1;  // the key's default, until the settings are read
  int ListeModesPrésents = 1;  // ticked at design

  // ---- "Horaires" ----
  int chkHorairesIdTrains = 0;
  int IndiqueMarcheAPieds = 0;
  int IndiqueChangementMission = 0;
  std::string TpsConnexionMinimumFER = "3";
  std::string TpsConnexionMinimumUrbain = "3";
  std::string TpsConnexionMinimumFERUrbain = "5";
  std::string TpsConnexionMinimumAIR = "45";

  // ---- Valuation (frame "ChoixValuation") ----
  bool Distance = false;
  bool Temps = true;
  bool Dist2Tps = false;
  bool ChapHeur = false;
  bool ChapHeurJour = false;

  // ---- Circuity measure (frame "ChoixValuCircuité"); never saved ----
  bool Longueurs = true;
  bool Attractions = false;

  // ---- "Algorithme des chemins minimaux" ----
  bool AlgoDijkstra = true;
  bool AlgoDijkstraMulticritère = false;
  bool AlgoFloyd = false;
  bool AlgoDijkstraExact = false;
  // A Dijkstra search of either kind, not the Floyd.
  bool AlgoParDijkstra() const { return AlgoDijkstra || AlgoDijkstraMulticritère || AlgoDijkstraExact; }

  // ---- "Relief" ----
  int chkRModesMinimaux = 0;
  int chkRTGV = 0;
  int chkRAutoroute = 0;
  int chkRTrain = 0;
  int chkRRoute = 0;
  int chkRMétro = 0;
  int chkRGainVirtuel = 0;
  int chkRAnamorphose = 0;
  int chkRReliefThématique = 0;
  int chkRDual = 0;
};
