// The statistics dialog "Statistiques" as the core holds it: the texts of
// its boxes, its option groups and check boxes (1 when ticked), what is
// shown or hidden, the captions that change with the tab, the class counts
// of the chart and the two strips it draws on. The Qt form mirrors this
// state both ways; a change made here by a reader must not start the
// dialog's own re-reading. The class table itself (Classes, NbClasses), the
// graphic scale (EchelleGraphique) and the start-up colours of the class
// boxes and text of "Echelle graphique" live in TAffichage.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/surface.h"

inline constexpr int kNbBornes = 11;

// What the form is asked to do by the core.
struct TServicesStatistiques {
  // Makes the form at its first use; it then plugs the services below.
  std::function<void()> Cree;
  // Shows the dialog without waiting and brings it to the front.
  std::function<void()> Montre;
  // Hides it.
  std::function<void()> Masque;
  // The state changed in the core: the form reads it again (without
  // running any handler of its own).
  std::function<void()> Actualise;
};

struct TEtatStatistiques {
  // ---- Time values ("Données horaires" and its unit frame) ----
  int ValHoraires = 0;
  bool TypeHoraireVisible = false;
  bool HoraireHHMM = true;
  bool HoraireMinutes = false;

  // ---- Value classes ----
  int CocheClassesDifférences = 0;
  bool ChoixDiffClasseVisible = false;
  bool ClasseDiffAbs = true;
  bool ClasseDifRel = false;
  int BlindageEchDifAbs = 0;
  int BlindageEchDifRel = 0;

  // ---- Drawing ----
  int CocheProportionnel = 1;
  int CocheAffValNum = 0;
  int CocheApercuCarte = 0;

  int SSTab1 = 1;  // 0 "Noeuds", 1 "Arcs" (the tab shown when first loaded)

  // ---- The form's life: made at first use, afterwards only hidden ----
  bool Charge = false;
  bool Visible = false;

  // ---- Boxes ----
  std::string Text1, Text2;  // minimum and maximum of the last distribution strip
  std::string Text3, Text4;  // paths of node-value files 1 and 2
  std::string Text5 = "0";   // number of classes
  std::array<std::string, kNbBornes + 1> Borne{};  // 1..11, the class bounds
  std::string Amplitude = "0";
  std::string Label4 = " ";  // name of the last bound rule used
  std::string NomFichBMP = "image.bmp";

  // ---- Option groups: the node value mode and the arc source ----
  // "Option3D1", "Option3D2", "Multiplication", "DiffAbs", "DiffRelat" or "".
  std::string OptionNoeuds = "Option3D1";
  bool ArcVale1 = false;
  bool ArcVale2 = false;

  // ---- Visibilities ----
  std::array<bool, kNbBornes + 1> BorneVisible{};    // 1..11
  std::array<bool, 10 + 1> PicClasseVisible{};       // 1..10
  std::array<std::string, 10 + 1> PicClasseTexte{};  // 1..10, the width printed on tab "Arcs"
  bool CocheApercuCarteVisible = true;
  bool btnIsoEffectifsVisible = true;
  bool CocheAffValNumVisible = true;

  // ---- Captions that follow the tab ----
  std::string Etiquette1 = "Couleurs des classes :";
  std::string CocheProportionnelCaption = "Cercles proportionnels";

  // ---- Chart: its type code (2 arcs, 4 nodes) and one count per class ----
  int TypeGraphe = 4;
  std::array<int, 10 + 1> Effectifs{};  // 0..10, 1..NbClasses used

  // ---- The two strips, plugged by the form (tests plug recording ones) ----
  TSurface* Picture1 = nullptr;  // class strip
  TSurface* Picture2 = nullptr;  // distribution strip

  TServicesStatistiques Services;
};
