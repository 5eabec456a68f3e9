// The shared network model: the working graph, the copy as read, the mode
// table, limits, folders and the flags several subsystems share. Every
// procedure receives it by reference; nothing here is global.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "display/affichage.h"
#include "display/arcs.h"
#include "display/configuration_graphe.h"
#include "display/dialogues_affichage.h"
#include "display/image_vectorielle.h"
#include "model/analyse_reseau.h"
#include "model/demarrage.h"
#include "display/outils_souris.h"
#include "editing/etat_editeurs.h"
#include "editing/etat_eliminations.h"
#include "export/etat_export.h"
#include "indicators/etat_congestion.h"
#include "indicators/etat_criteres_accessibilite.h"
#include "indicators/etat_nodalite.h"
#include "indicators/gravite.h"
#include "model/dialogues_graphe.h"
#include "model/environnement.h"
#include "model/etat_zekop.h"
#include "model/etat_zooms.h"
#include "display/etat_calage.h"
#include "model/modes.h"
#include "model/modes_noeuds.h"
#include "model/options.h"
#include "model/progression.h"
#include "model/reglages.h"
#include "model/services_chargement.h"
#include "paths/deux_valeurs.h"
#include "paths/etat_calcul_chemins.h"
#include "paths/etat_indicateurs.h"
#include "paths/matrices.h"
#include "paths/critere_hierarchie.h"
#include "paths/resultats_chemins.h"
#include "relief/etat_relief.h"
#include "platform/commandes.h"
#include "platform/locale_nombres.h"
#include "platform/menus.h"
#include "platform/plateforme.h"
#include "thematic/valeurs.h"
#include "timetable_paths/etat_chemins_horaires.h"
#include "timetables/etat_horaires.h"
#include "timetables/etat_missions.h"
#include "timetables/etat_horaires_noeuds.h"
#include "timetable_paths/tables_horaires.h"

inline constexpr float kPasDeChemin = 32000.0f;  // "no path" in every path value

struct TNoeud {
  std::string Nom;          // 50 characters, blank-padded
  double Code = 0;
  int32_t Population = 0;
  float X = 0, Y = 0, Z = 0;                 // km
  float XEcran = 0, YEcran = 0, ZEcran = 0;  // position on the drawing
  bool Dessine = false;
  int16_t ModeNoeud = 0;
  int16_t Niveau = 0;
  bool Deplace = false;
  float XAnamorphose = 0, YAnamorphose = 0;
};

struct TArc {
  double dblCodeDe = 0;
  double dblCodeVers = 0;
  int16_t IndiceDe = 0;     // 0 when no node carries the code
  int16_t IndiceVers = 0;
  int16_t Mode = 0;
  bool Oriente = false;
  float Longueur = 0;       // km
  float Temps = 0;          // minutes
  int16_t Retenu = 0;
  int16_t HeureDepart = 0;  // minutes after midnight; 0 when not timetabled
  int16_t HeureArrivee = 0;
  std::string Jours;        // 7 characters
  int32_t NumeroLigne = 0;  // train or line number; the flow of an ordinary arc
  int32_t Capacite = 0;
  int16_t Etape = 0;
  float Vitesse = 0;        // km/h
  int16_t VitesseMax = 0;
  float DistanceEuclidienne = 0;
  int16_t NumeroMission = 0;
  std::string Texte1, Texte2;  // 8 characters each
  // The file gave an arrival earlier than a departure that no added day can
  // make later: the arrival is held with 1440 added, and the writers give
  // back the clock time read so the error shows again on the next read.
  bool ErreurHoraire = false;
  // Temps holds the ferry's 15 minutes of congestion; cleared whenever the
  // time is set anew, so that they are never added twice.
  bool FerryAjoute = false;
};

// Every subsystem's state: the model but for the platform it answers to.
struct TEtatModele {
  TMenus Menus;

  // ---- Working graph (1-based, element 0 unused) ----
  std::vector<TNoeud> Noeuds = std::vector<TNoeud>(1);
  int32_t NbNoeuds = 0;
  std::vector<TArc> Arcs = std::vector<TArc>(1);
  int32_t NbArcs = 0;
  int16_t NbArcsDeveloppes = 0;
  std::vector<int16_t> OrdreNoeuds = std::vector<int16_t>(1);
  // Raised by every change to the nodes or arcs (MarqueGrapheModifie):
  // whatever is derived from the graph records the version it was built
  // from and is rebuilt or refused when it no longer matches.
  std::uint64_t VersionGraphe = 0;
  // Set by the commands with which the user changes nodes or arcs (editors,
  // cleanings, timetable edits) and cleared once both files are written, so
  // that quitting asks before losing them; loads, zooms and computations
  // leave it as it is.
  bool GrapheAEnregistrer = false;

  // ---- Copy of the graph as read from the last files ----
  std::vector<TNoeud> NoeudsLus = std::vector<TNoeud>(1);
  int32_t NbNoeudsLus = 0;
  std::vector<TArc> ArcsLus = std::vector<TArc>(1);
  int32_t NbArcsLus = 0;

  std::vector<TArc> ArcsSelection = std::vector<TArc>(1);
  int32_t NbArcsSelection = 0;
  std::vector<TArc> ArcsChemin = std::vector<TArc>(1);
  int32_t NbArcsChemin = 0;

  // ---- Limits (section "Général") ----
  int32_t NbNoeudsMax = 15000;
  int32_t NbArcsMax = 100000;
  int32_t NbArcsValMax = 100000;
  int16_t NbPIndMax = 150;

  // ---- Folders and files (no trailing separator) ----
  std::string RepertoireRacine;
  std::string RepertoireDonnees;
  std::string CheminNoeuds, CheminArcs;
  std::string RepertoireNoeuds, RepertoireArcs;
  std::string RepertoireTravail;
  std::string FichierNoeuds, FichierArcs;
  std::string FichierNoeudsEcrit, FichierArcsEcrit;
  std::string RepertoireNoeudVal, RepertoireArcVal, RepertoireImages;
  std::string FichierNoeudVal1, FichierNoeudVal2;  // value files of slots 1 and 2
  std::string FichierArcVal1, FichierArcVal2;

  // ---- Shared flags and texts ----
  std::string Valuation = "Temps";
  bool GrapheOriente = false;
  bool AdaptationPL = false;
  bool HorairesPresents = false;
  bool DonneesChargees = false;
  bool Congestion = false;
  bool EcritArcsConnectes = false;
  bool ArcsDeveloppesSepares = false;
  std::string Message;
  bool Annulation = false;
  // The removal of disconnected arcs deletes without asking.
  bool SupprimeArcsSansDemander = false;
  // Reference time: minutes in the timetable runs; hhmm as typed for the
  // "JoursEtHeures" question.
  int16_t HeureReference = 0;

  // ---- Transport modes ----
  std::array<TMode, kNbModes + 1> TableModes{};  // slot = list position
  std::vector<TMode> ListeModes = std::vector<TMode>(1);
  int16_t NbModesListe = 0;
  TMode ModeTrouve, ModeCourant, ModeCopie, ModeArcDessine;
  float VitesseReference = 0;

  // ---- Path-mode codes (section "Chemins minimaux") ----
  int16_t CheminFer = 4141;
  int16_t CheminMétro = 8888;
  int16_t CheminBus = 8138;
  int16_t CheminAir = 1111;
  int16_t CheminTemporaire = 9999;
  int16_t CheminPermanent = 7777;
  bool ArcUrbainRencontre = false;  // an arc of an urban road mode was met

  TMode& ModeTGV220() { return TableModes[kModeTGV220]; }
  TMode& ModeTGV120() { return TableModes[kModeTGV120]; }
  TMode& ModeCorail110() { return TableModes[kModeCorail110]; }
  TMode& ModeAutorail75() { return TableModes[kModeAutorail75]; }
  TMode& ModeRoute70VI() { return TableModes[kModeRoute70VI]; }
  TMode& ModeRoute55PL() { return TableModes[kModeRoute55PL]; }
  TMode& ModeRoute60VI() { return TableModes[kModeRoute60VI]; }
  TMode& ModeRoute40PL() { return TableModes[kModeRoute40PL]; }
  TMode& ModeRoute50VI() { return TableModes[kModeRoute50VI]; }
  TMode& ModeRoute30PL() { return TableModes[kModeRoute30PL]; }
  TMode& ModeBoulevard35VI() { return TableModes[kModeBoulevard35VI]; }
  TMode& ModeBoulevard20PL() { return TableModes[kModeBoulevard20PL]; }
  TMode& ModeRue25VI() { return TableModes[kModeRue25VI]; }
  TMode& ModeRue15PL() { return TableModes[kModeRue15PL]; }
  TMode& ModeAutoRoute110VI() { return TableModes[kModeAutoRoute110VI]; }
  TMode& ModeAutoRoute75PL() { return TableModes[kModeAutoRoute75PL]; }
  TMode& ModeVoieExpress90VI() { return TableModes[kModeVoieExpress90VI]; }
  TMode& ModeVoieExpress65PL() { return TableModes[kModeVoieExpress65PL]; }
  TMode& ModeArtereUrbaine50VI() { return TableModes[kModeArtereUrbaine50VI]; }
  TMode& ModeRocade40PL() { return TableModes[kModeRocade40PL]; }
  TMode& ModeVoieRapideUrbaine65VI() { return TableModes[kModeVoieRapideUrbaine65VI]; }
  TMode& ModeFerry37() { return TableModes[kModeFerry37]; }
  TMode& ModeMetro24() { return TableModes[kModeMetro24]; }
  TMode& ModeBus8() { return TableModes[kModeBus8]; }
  TMode& ModeBus15() { return TableModes[kModeBus15]; }
  TMode& ModeBus25() { return TableModes[kModeBus25]; }
  TMode& ModeTram18() { return TableModes[kModeTram18]; }
  TMode& ModeTram45() { return TableModes[kModeTram45]; }
  TMode& ModeMarche3() { return TableModes[kModeMarche3]; }
  TMode& ModeMarche5() { return TableModes[kModeMarche5]; }
  TMode& ModeAvion() { return TableModes[kModeAvion]; }

  // ---- Options dialog and progress ----
  TOptions Options;
  TEtatProgression Progression;

  // ---- Settings file, and the settings only it brings in ----
  TReglages Reglages;

  // ---- State of the other subsystems ----
  TAffichage Affichage;
  TValeurs Valeurs;
  TImageVectorielle ImageVectorielle;
  TCommandes Commandes;
  TDessinArcs DessinArcs;
  TMatricesChemins Chemins;
  TTablesHoraires TablesHoraires;
  TMatricesDeuxValeurs DeuxValeurs;
  TCalculChemins CalculChemins;

  // ---- Loading: mode census, the controls it fills, later subsystems' hooks ----
  TRecensementModes Recensement;
  TDialoguesGraphe Dialogues;
  TServicesChargement ServicesChargement;

  // ---- Start-up: the machine's folders and locale, the start-up form and
  // folders, the analysis half it resets ----
  TEnvironnement Environnement;
  TDemarrage Demarrage;
  TAnalyseReseau AnalyseReseau;
  // ---- Mouse tools, configuration panels, numbers shown to the user ----
  TOutilsSouris Souris;
  TConfigurationGraphe ConfigurationGraphe;
  TLocaleNombres Locale;

  // ---- Indicators drawn from the path matrices ----
  TIndicateursChemins IndicateursChemins;
  // ---- Minimal-path results dialog ----
  TFormCM FormCM;
  TEtatCritOptArcs CritOptArcs;
  // ---- Removals of nodes and arcs, graph cleaning ----
  TEliminations Eliminations;
  // ---- Preset data sets dialog "Espaces de référence" ----
  TEtatZekOp ZekOp;
  // ---- Nodal indicators and their dialog ----
  TIndicateursNodaux IndicateursNodaux;
  // ---- Gravity model: parameters, results, files and dialogs ----
  TGravite Gravite;
  // ---- Law 95-115 criteria and the nearest place ----
  TCriteresAccessibilite CriteresAccessibilite;
  // ---- Road congestion and time losses ----
  TEtatCongestion CongestionRoutiere;

  // ---- Timetable paths: records, results, the last Dijkstra search ----
  TCheminsHoraires CheminsHoraires;

  // ---- Time-space relief: speeds, costs, facet store ----
  TRelief Relief;
  // ---- Graph editors: node lists, node editor, arc editor ----
  TEditeurs Editeurs;
  // ---- Node look, arc look and arc drawing dialogs ----
  TDialoguesAffichage DialoguesAffichage;
  // ---- DXF exports: the export dialog, colour memory, segments, pieces ----
  TExportDXF ExportDXF;
  // ---- Zoom sub-networks and their dialog ----
  TEtatZooms Zooms;
  // ---- Calibration of a background picture ----
  TCalageImage CalageImage;
  // ---- Timetable windows: the link shown, its list, the check's settings ----
  THoraires Horaires;
  // ---- Train runs: the missions dialog and its index ----
  TMissions Missions;
  // ---- Node timetables, their directions and the connections of a run ----
  THorairesNoeuds HorairesNoeuds;
};

struct TModele : TEtatModele {
  // Defined once, out of line: the model holds every subsystem's state, and
  // an inline constructor would be generated again in each file that builds one.
  explicit TModele(TPlateforme& plateforme);
  // A copy of the state for a computation run on another thread, answering
  // to its own platform. The window's hooks and the caches shared by
  // pointer are left out: that thread must neither call into the window nor
  // touch what this model's own runs fill.
  TModele(const TModele& autre, TPlateforme& plateforme);
  ~TModele();
  TModele(const TModele&) = delete;
  TModele& operator=(const TModele&) = delete;

  TPlateforme& Plateforme;
};

inline void MarqueGrapheModifie(TModele& m) { ++m.VersionGraphe; }
inline void MarqueGrapheEdite(TModele& m) {
  MarqueGrapheModifie(m);
  m.GrapheAEnregistrer = true;
}
