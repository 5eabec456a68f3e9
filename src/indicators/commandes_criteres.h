// The commands of "&Accessibilité sous contrainte" and the dialog
// "SélecNoeudsDest" of "&Noeud le plus proche...".
#pragma once

#include <array>
#include <string>

#include "indicators/etat_criteres_accessibilite.h"

struct TModele;

inline constexpr const char* kTitreSelecNoeudsDest = "SélecNoeudsDest";
inline constexpr const char* kLibelleSelecNoeuds = "Sélectionnez  le ou les noeuds de destination";

// The four boxes of the dialog, from top to bottom, and the kind each is.
struct TCaseDestination {
  const char* Nom;
  const char* Libelle;
  bool TCriteresAccessibilite::*Genre;
};
inline constexpr std::array<TCaseDestination, 4> kCasesSelecNoeudsDest{{
    {"EchAut", "Echangeurs autoroutiers", &TCriteresAccessibilite::DestinationsEchangeursAutoroute},
    {"EchVExp", "Echangeurs de voies express", &TCriteresAccessibilite::DestinationsEchangeursVoieExpress},
    {"GareTGVVR", "Gares TGV sur voie rapide", &TCriteresAccessibilite::DestinationsGaresTGVVoieRapide},
    {"GareTGVVC", "Gares TGV sur voie classique", &TCriteresAccessibilite::DestinationsGaresTGVVoieClassique},
}};

// The box's kind set to the box's new state.
void ClicCaseSelecNoeudsDest(TModele& m, const std::string& nom, bool coche);
// Whether the box is ticked, that is whether its kind is set.
bool CaseSelecNoeudsDestCochee(const TModele& m, const std::string& nom);
// Both hide the dialog; "Ok" has the command compute once it is hidden.
void SélecOk_Click(TModele& m);
void SélecAnnule_Click(TModele& m);

// "&Longueurs (50 km)" (valuation "Distance") and "&Temps (45 min)"
// ("Temps"): the value to each node's nearest place of every kind in
// NoeudVal.dat, then the kind of that place in CoulNVal.dat.
void ValeursNodales(TModele& m, const char* valuation);

void InstalleCommandesCriteres(TModele& m);
