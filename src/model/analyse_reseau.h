// The state of the network-analysis half that start-up resets: start
// folders of the graph-file dialogs and of the zoom levels, the width of the
// gravity value fields, and the flags of the timetable and results dialogs
// (the graph level and zoom counts live with the configuration panels).
#pragma once

#include <cstdint>
#include <string>

struct TModele;

struct TAnalyseReseau {
  // Start folders of the preset graph-file dialogs.
  std::string RepertoireNoeuds93, RepertoireArcs93;
  // Zoom levels n-1 and n-2: towns, nodes, origin-destination and arcs.
  std::string RepertoireVillesNivN1, RepertoireNoeudsNivN1, RepertoireODNivN1, RepertoireArcsNivN1;
  std::string RepertoireVillesNivN2, RepertoireNoeudsNivN2, RepertoireODNivN2, RepertoireArcsNivN2;

  int16_t LargeurChamp = 20;  // width of a value field in the gravity result files
  std::string TypeHoraires = "Base";
  bool ChoixCheminsValide = false;
  bool AnnulationOptions = false;
  bool ContrainteDepart = false;
  bool ContrainteArrivee = false;
  bool TempsMinimauxSurIntervalle = false;
  // Interval of reference times of a timetable run, minutes.
  int16_t HeureDebut = 0;
  int16_t HeureFin = 0;
};

// Zoom folders of levels n-1 and n-2 under a data directory.
void FixeRepertoiresNiveaux(TAnalyseReseau& a, const std::string& repertoireDonnees);

// Resets the analysis half: the table above, the shared flags it owns, and
// the menus and result frames of DesactiveMenusAnalyse.
void InitialiseAnalyseReseau(TModele& m);

// The analysis menus of a program without graph (all disabled but "&Calcul"
// of "&Circuité") and the result frames of the minimal-path results dialog
// hidden.
void DesactiveMenusAnalyse(TModele& m);
