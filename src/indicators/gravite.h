// The gravity model's state: its eight parameters, the arrays a run leaves
// for the edition, the distances travelled and the assignment, the names and
// folders of its six result files, and the two dialogs that set them
// ("Paramétrage de Gravit" and "Options du modèle Gravitaire"), and the
// choices of its edition ("Fichiers Gravitaires"). Everything
// lives from one run to the next; nothing is kept in the settings file.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "indicators/distances_parcourues_etat.h"
#include "indicators/etat_fichgrav.h"
#include "paths/matrice_dense.h"

// Single precision, as the circuity and speed indicators read them too.
struct TParametresGravite {
  // The distance within a town: it stands for a path value of 0 (a node to
  // itself after a plain path run).
  float DistanceInterneMoyenne = 1;
  float ElasticitePopulation = 1;   // α
  float ElasticiteDistance = 2;     // β
  float EchellePopulation = 1;      // kP
  float EchellePoidsVille = 1;      // kW
  float EchelleAccessibilite = 1;   // kA
  float EchelleLongueur = 1;        // kL
  float PersonnesParEmploi = 2.1f;  // ppe
};

// What a run computes; every array is 0..N (in each dimension), used from 1.
struct TResultatsGravite {
  // A(i, j): what i generates towards j. Row i is the origin.
  TMatriceDense<double> MatAttractions;
  // The row sums / 100 after the three principal attractions, the column
  // sums (what each node receives) after the absolute sums.
  std::vector<double> SommesAttractions;
  // The nodes of the three largest positive attractions of each row, at
  // 4 k + r for rank r = 1..3; 0 where the row has fewer.
  std::vector<int32_t> PrincipalesAttractions;
  // Per node, the population-weighted sum of its path values / 1000.
  std::vector<float> SommationsLignesPonderees;
  // The flows of persons and their sums. 64 bits: a real population over a
  // small total attraction passes 2^31.
  TMatriceDense<int64_t> MatFluxGravitaires;
  std::vector<int64_t> AutoAttractions;
  std::vector<int64_t> AttractionsTotales;
  std::vector<int64_t> AttractionsExterieures;
  std::vector<int64_t> Evasions;
  // The graph version the attractions were computed on (none before the
  // first run), and whether that run went on to the flows of persons: the
  // distances and the assignment read them by node index.
  bool AttractionsCalculees = false;
  std::uint64_t VersionAttractions = 0;
  bool FluxCalcules = false;

  int32_t Principale(int32_t k, int r) const {
    return PrincipalesAttractions[static_cast<std::size_t>(k) * 4 + static_cast<std::size_t>(r)];
  }
};

// Folder and name of one result file; its path is the folder, "/" and the name.
struct TFichierGravite {
  std::string Repertoire;
  std::string Fichier;
  std::string Chemin() const { return Repertoire + "/" + Fichier; }
};

struct TFichiersGravite {
  TFichierGravite SLP, AA3, AR3, SAA, Auto, AP;
};

// "Paramétrage de Gravit": the texts of the boxes Texte1 to Texte8.
struct TEtatGvPa {
  std::string Texte[9] = {"", "1", "1", "2", "1", "1", "1", "1", "2.1"};  // used from 1
  bool Visible = false;
};

// "Options du modèle Gravitaire", by control name: option buttons chosen and
// check boxes ticked, controls enabled (a name missing is enabled), and the
// texts of the name boxes.
struct TEtatGvOp {
  std::map<std::string, bool> Valeurs;
  std::map<std::string, bool> Actifs;
  std::map<std::string, std::string> Textes;
  bool Visible = false;

  bool Choisi(const std::string& nom) const {
    auto it = Valeurs.find(nom);
    return it != Valeurs.end() && it->second;
  }
  bool Actif(const std::string& nom) const {
    auto it = Actifs.find(nom);
    return it == Actifs.end() || it->second;
  }
};

// What the dialogs need of the Qt forms.
struct TServicesGravite {
  std::function<void()> ActualiseGvPa;
  std::function<void()> ActualiseGvOp;
};

struct TGravite {
  TParametresGravite Parametres;
  TResultatsGravite Resultats;
  TFichiersGravite Fichiers;
  TEtatGvPa GvPa;
  TEtatGvOp GvOp;
  TEtatFichGrav FichGrav;
  TServicesGravite Services;
  TDistancesParcourues Distances;
};
