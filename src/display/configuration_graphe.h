// The two read-only panels "CONFIGURATION DU GRAPHE" that summarise the
// working graph: the one of the form Config, which exists to be printed,
// and the one of the hidden analysis window Zek. Both keep their boxes here
// (layout in twips, colours, texts); the Qt forms draw them from this state.
// They are refilled after every graph load and every nodal or multinodal
// zoom.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/surface.h"

struct TModele;

// A text box of a panel: a caption (borderless, fixed text) or a value
// (bordered, its text replaced by each fill).
struct TBoiteConfiguration {
  std::string Nom;  // control name
  std::string Texte;
  int Gauche = 0, Haut = 0, Largeur = 0, Hauteur = 0;  // twips, within the frame
  TCouleur Couleur = 0;
  bool Valeur = false;
  bool AligneADroite = false;
  double TaillePolice = 8.25;  // points, "MS Sans Serif" bold
};

struct TPanneauConfiguration {
  std::string Caption;           // of the form
  int Largeur = 0, Hauteur = 0;  // of the form, twips
  // The frame "Configraphe" and its title.
  std::string Titre = "CONFIGURATION DU GRAPHE";
  int CadreGauche = 0, CadreHaut = 0, CadreLargeur = 0, CadreHauteur = 0;
  TCouleur CouleurTitre = RGB(128, 0, 0);
  double TailleTitre = 12;
  std::vector<TBoiteConfiguration> Boites;

  // The box of that name; nullptr when the panel has none.
  const TBoiteConfiguration* Boite(const std::string& nom) const;
  // Text of the box of that name, "" when the panel has none.
  std::string Texte(const std::string& nom) const;
  void FixeTexte(const std::string& nom, const std::string& texte);
};

TPanneauConfiguration PanneauConfig();
TPanneauConfiguration PanneauZek();

struct TConfigurationGraphe {
  // ---- Model variables the panels show ----
  // 1 for a base graph, 2 after a nodal or multinodal zoom, 3 or 4 after
  // the regional preset zooms; the zoom commands keep it and the counters.
  int16_t NiveauGraphe = 1;
  int16_t NbZoomsNodaux = 0;
  int32_t NbZoomsMultinodaux = 0;
  // The data set chosen in "Espaces de référence" or by the hidden window's
  // "&Ouvrir... "; empty until one is chosen.
  std::string FichierNoeudsACharger, FichierArcsACharger;
  std::string AvecMissions = "NON";       // "OUI" or "NON"
  std::string AvecJoursEtHeures = "NON";  // "OUI" or "NON"

  // ---- Totals, kept between fills ----
  // Summed exactly: a single-precision sum stops counting past 16 777 216.
  int64_t PopulationTotaleGraphe = 0;
  float LongueurTotaleGraphe = 0;  // km

  TPanneauConfiguration Config = PanneauConfig();
  TPanneauConfiguration Zek = PanneauZek();

  // The Qt forms repaint when a fill is done.
  std::function<void()> Observateur;
};

void CalculeTotauxGraphe(TModele& m);
// Recomputes the totals and rewrites every value box of both panels.
void AfficheConfigurationGraphe(TModele& m);

// The totals in the general short form of a single-precision number with
// the user's decimal separator: seven significant digits at most, from
// 10 000 000 up the exponent form ("5,612346E+07").
std::string TextePopulation(const TModele& m, int64_t population);
std::string TexteLongueur(const TModele& m, float longueur);

// Plugs the panels into the graph load.
void InstalleConfigurationGraphe(TModele& m);
