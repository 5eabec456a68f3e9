// The program's form of the timetable searches against the plain form, on
// random small timetable graphs, from and to every node, field by field.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "support/modele_test.h"
#include "timetable_paths/dijkstra_horaire.h"
#include "timetable_paths/dijkstra_preparation.h"
#include "timetable_paths/dijkstra_traces.h"
#include "timetable_paths/enregistrements_chemins.h"
#include "timetable_paths/reseau_horaire.h"

namespace {

struct TInstantane {
  std::vector<int32_t> heures;
  std::vector<char> fixes;
  std::vector<TPredecesseurHoraire> depart, arrivee;
};

TInstantane Instantane(const TModele& m) {
  const auto& h = m.CheminsHoraires;
  return {h.HeuresNoeuds, h.NoeudsFixes, h.PredecesseursDepart, h.PredecesseursArrivee};
}

enum class TForme { Simple, Rapide };
enum class TRecherche { Depuis, Vers, Multicritere };

// Runs the search from or to every node at `heure` and traces it; the
// arrays after each search, then the records and slots of the whole run.
std::vector<TInstantane> Lance(TModele& m, TForme forme, TRecherche r, int16_t heure) {
  std::vector<TInstantane> etats;
  if (r == TRecherche::Vers) PrepareDijkstraArrivee(m);
  else PrepareDijkstra(m);
  for (int32_t s = 1; s <= m.NbNoeuds; ++s) {
    const bool simple = forme == TForme::Simple;
    switch (r) {
      case TRecherche::Depuis:
        simple ? CalculeDijkstraDepuisNoeud(m, s, heure) : CalculeDijkstraDepuisNoeudRapide(m, s, heure, false);
        TraceCheminsDepuisNoeud(m, s, heure);
        break;
      case TRecherche::Multicritere:
        simple ? CalculeDijkstraMulticritereDepuisNoeud(m, s, heure)
               : CalculeDijkstraMulticritereDepuisNoeudRapide(m, s, heure);
        TraceCheminsDepuisNoeud(m, s, heure);
        break;
      case TRecherche::Vers:
        simple ? CalculeDijkstraVersNoeud(m, s, heure) : CalculeDijkstraVersNoeudRapide(m, s, heure);
        TraceCheminsVersNoeud(m, s, heure);
        break;
    }
    etats.push_back(Instantane(m));
  }
  return etats;
}

TEST(DijkstraRapide, MemesResultatsQueLaFormeSimple) {
  std::mt19937 alea(20261214);
  for (int essai = 0; essai < 300; ++essai) {
    const auto recherche = static_cast<TRecherche>(essai % 3);
    const auto heure = static_cast<int16_t>(recherche == TRecherche::Vers ? 500 + alea() % 100 : 470 + alea() % 40);
    TModeleTest a, b;
    std::mt19937 graine(alea());
    std::mt19937 copie = graine;
    ReseauAleatoire(a.m, graine);
    ReseauAleatoire(b.m, copie);
    const auto simples = Lance(a.m, TForme::Simple, recherche, heure);
    const auto rapides = Lance(b.m, TForme::Rapide, recherche, heure);
    for (std::size_t s = 0; s < simples.size(); ++s) {
      EXPECT_EQ(simples[s].heures, rapides[s].heures) << "trial " << essai << " node " << s + 1;
      EXPECT_EQ(simples[s].fixes, rapides[s].fixes) << "trial " << essai << " node " << s + 1;
      EXPECT_EQ(simples[s].depart, rapides[s].depart) << "trial " << essai << " node " << s + 1;
      EXPECT_EQ(simples[s].arrivee, rapides[s].arrivee) << "trial " << essai << " node " << s + 1;
    }
    const auto& ha = a.m.CheminsHoraires;
    const auto& hb = b.m.CheminsHoraires;
    ASSERT_EQ(ha.DernierEnregistrementChemin, hb.DernierEnregistrementChemin) << "trial " << essai;
    for (int32_t r = 0; r <= ha.DernierEnregistrementChemin; ++r)
      EXPECT_TRUE(ha.EnregistrementsChemins[r] == hb.EnregistrementsChemins[r]) << "trial " << essai << " record " << r;
    for (int32_t i = 1; i <= a.m.NbNoeuds; ++i)
      for (int32_t j = 1; j <= a.m.NbNoeuds; ++j)
        EXPECT_EQ(a.m.TablesHoraires.pCheMin(i, j, 1), b.m.TablesHoraires.pCheMin(i, j, 1)) << "trial " << essai;
  }
}

// The existence tests read the star when it is the direction's and the
// graph's; they answer as the scan of every arc.
TEST(DijkstraRapide, TestsDExistenceSurLEtoile) {
  std::mt19937 alea(7);
  for (int essai = 0; essai < 100; ++essai) {
    TModeleTest t;
    ReseauAleatoire(t.m, alea);
    const auto heure = static_cast<int16_t>(470 + alea() % 60);
    for (const bool arrivee : {false, true}) {
      arrivee ? PrepareDijkstraArrivee(t.m) : PrepareDijkstra(t.m);
      std::vector<bool> etoile, parcours;
      for (int32_t n = 1; n <= t.m.NbNoeuds; ++n)
        etoile.push_back(arrivee ? ExisteArriveeAuNoeud(t.m, n, heure) : ExisteDepartDuNoeud(t.m, n, heure));
      t.m.CheminsHoraires.SensEtoile = TSensRecherche::Aucune;
      for (int32_t n = 1; n <= t.m.NbNoeuds; ++n)
        parcours.push_back(arrivee ? ExisteArriveeAuNoeud(t.m, n, heure) : ExisteDepartDuNoeud(t.m, n, heure));
      EXPECT_EQ(etoile, parcours) << "trial " << essai;
    }
  }
}

}  // namespace
