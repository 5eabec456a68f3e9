// The state of the drawing exports: the controls of "Sortie DXF" and of its
// colour picker, the colour conversion's memory, the segment table of the
// arcs and the pieces of arcs cut by node-value classes.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The kind of DXF object the arcs become ("Objet DXF").
enum class TObjetDXF { PolyLignes, TroisDFaces, TroisDTubes };
// The option group of "Eléments linéiques".
enum class TOptionArcsDXF { Arcs, Minimaux, ArcValeur, ArcValeurBiColor, ArcValCouleurModes };
// The option group of "Rayon".
enum class TRayonDXF { RayonFixe, FonctionPopulation, FonctionNoeudVal };

inline constexpr int kNbLignesPlansDXF = 14;

// What the controls of "Sortie DXF" hold; the writers read it while they
// write. Rows of the layer grid are 1..14, row 0 being the header.
struct TSortieDXF {
  bool Visible = false;
  bool Coche3DFace = false;  // "Le relief en 3DFacettes"

  // ---- "Eléments linéiques" ----
  bool CocheArcs = false;
  TOptionArcsDXF OptionArcs = TOptionArcsDXF::Arcs;
  TObjetDXF Objet = TObjetDXF::PolyLignes;
  bool APlat = false;
  std::array<std::string, 2> Tube{"20", "6"};  // "Section : ", "Nbre Facettes"
  // The five arc options, and "Objet DXF" with all it holds.
  bool OptionsArcsActives = true;
  bool ObjetDXFActif = false;

  // ---- "Eléments ponctuels" ----
  // 0 "Noeuds" (points), 1 "Nom", 2 "Code", 3 "Population"
  std::array<bool, 4> CocheNoeud{false, true, false, false};
  bool CocheNoms = false;
  bool cochecircle = false;
  // "Police", "Alignement", "Angle de rotation ", "Hauteur du texte"
  std::array<std::string, 4> NomVilleDxf{"Standard", "0", "0", "5"};
  TRayonDXF Rayon = TRayonDXF::RayonFixe;
  bool CouleursClasses = false;
  bool CoulNVal2 = false;
  // 1 "Facteur d'échelle", 2 "Valeur de R"
  std::array<std::string, 3> cadcircle{"", "1", "3"};
  // The five radius options, and the frame "Rayon" with its labels and boxes.
  bool OptionsCerclesActives = true;
  bool CadreRayonActif = false;

  // ---- "Gestion des Plans AutoCad" ----
  std::array<std::string, kNbLignesPlansDXF + 1> plancad{"Plan n°", "1", "2", "3", "4", "5", "6", "7",
                                                         "8",       "9", "10", "11", "12", "13", "14"};
  std::array<std::string, kNbLignesPlansDXF + 1> epaisseurcad{"Epaisseur", "X", "X", "X", "1.5",
                                                              "2",         "1.5", "1.5", "1.5", "3",
                                                              "1",         "4",   "1.5", "1.5", "1.5"};
  std::array<std::string, kNbLignesPlansDXF + 1> CouleurCad{"Couleur", "Blanc", "Blanc",   "Blanc", "cyan",
                                                            "rouge",   "Vert",  "jaune",   "magenta", "bleu",
                                                            "cyan",    "noir",  "vert",    "noir",  "cyan"};

  // ---- "Double cliquez sur une couleur..." ----
  int16_t LigneCouleurDXF = 0;
  bool CouleursDXFVisible = false;

  // The name the save box holds, offered again at the next export.
  std::string NomFichier;

  // The Qt forms read this state again and show or hide themselves.
  std::function<void()> Actualise;
};

// One arc of the export, or one piece of an arc cut by node-value classes.
struct TSegmentDXF {
  int16_t Plan = 0;
  double IndiceCouleur = 0;
  double XDe = 0, YDe = 0;
  float ZDe = 0;
  double XVers = 0, YVers = 0;
  float ZVers = 0;
  double Epaisseur = 0;  // polyline width, tube radius or band width
};

struct TExportDXF {
  TSortieDXF SortieDXF;
  std::string FichierDXF;

  // The colour conversion: its input, its output, and the last index it
  // produced, which a name it does not know takes again. Never reset while
  // the program runs, not even from one export to the next.
  std::string NomCouleurDXF;
  double IndiceCouleurDXF = 0;
  double DernierIndiceCouleur = 0;

  // One record per arc (rows from 1), made anew by each preparation.
  std::vector<TSegmentDXF> SegmentsDXF = std::vector<TSegmentDXF>(1);
  bool ArcsMinimauxSeuls = false;

  // ---- Arcs cut by node-value classes (rows from 1; their count is
  // DessinArcs.NbMorceauxArcs) ----
  std::vector<TSegmentDXF> MorceauxArcs = std::vector<TSegmentDXF>(1);
  std::string FichierMorceaux;  // the name last chosen for their file
  // The value record of each node, built once per drawing: -1 no record.
  std::vector<int32_t> RangValeurNoeud;
  bool IndexValeursAJour = false;
  double MorceauxAuDernierIndex = 0;
};
