// A model ready for the gravity model: nodes with codes, names and
// populations, and a path matrix as a complete path run would leave it.
#pragma once

#include <string>
#include <vector>

#include "indicators/gravite_dialogues.h"
#include "model/modele.h"
#include "platform/texte.h"
#include "support/modele_test.h"

struct TNoeudGravite {
  std::string nom;
  double code;
  int32_t population;
};

struct TGraviteTest {
  TModeleTest t;
  TModele& m = t.m;

  void Noeuds(const std::vector<TNoeudGravite>& noeuds) {
    m.Noeuds.assign(1, TNoeud{});
    for (const auto& n : noeuds) {
      TNoeud x;
      x.Nom = TexteFixe(n.nom, 50);
      x.Code = n.code;
      x.Population = n.population;
      m.Noeuds.push_back(x);
    }
    m.NbNoeuds = static_cast<int32_t>(noeuds.size());
  }

  // Path values by rows (origin, destination), recorded as a complete run
  // on the graph in use.
  void Chemins(const std::vector<std::vector<double>>& d) {
    const auto n = d.size();
    m.Chemins.CheMin.Dimensionne(n);
    for (std::size_t i = 1; i <= n; ++i)
      for (std::size_t j = 1; j <= n; ++j) m.Chemins.CheMin(i, j).Valeur = d[i - 1][j - 1];
    m.CalculChemins.Calcul = TCalculEffectue{"Temps", static_cast<int32_t>(n), 0, false, m.VersionGraphe};
  }

  // The attraction matrix itself, for the steps that read it.
  void Attractions(const std::vector<std::vector<double>>& a) {
    const auto n = a.size();
    auto& mat = m.Gravite.Resultats.MatAttractions;
    mat.Dimensionne(n);
    for (std::size_t i = 1; i <= n; ++i)
      for (std::size_t j = 1; j <= n; ++j) mat(i, j) = a[i - 1][j - 1];
  }
};
