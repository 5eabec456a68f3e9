// The program's form of the timetable searches against the plain form, on
// random small timetable graphs, from and to every node, field by field.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

#include "model/graphe.h"
#include "support/modele_test.h"
#include "timetable_paths/dijkstra_horaire.h"
#include "timetable_paths/dijkstra_preparation.h"
#include "timetable_paths/dijkstra_traces.h"
#include "timetable_paths/enregistrements_chemins.h"
#include "timetable_paths/etoile_rapide.h"
#include "model/classes_modes.h"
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
  const bool etoileSimple = forme == TForme::Simple;
  if (r == TRecherche::Vers) PrepareDijkstraArrivee(m, etoileSimple);
  else PrepareDijkstra(m, etoileSimple);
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

// The runs over all nodes shared among threads against the plain loop, one
// node after the other: the same records at the same indices, the same
// slots, the model left with the same search, the same progress and
// messages. Some trials add a walk long enough to leave the 16-bit times
// from their reference time, so that the run stops at the same origin and
// keeps nothing; others run a second time without preparing again, so that
// the tracings extend the records of the first run and number after them,
// under other sequence options and with another number of threads: what the
// threads kept from the first run must not answer for the second.
TEST(DijkstraRapide, TousNoeudsEnParalleleCommeLaBoucleSimple) {
  std::mt19937 alea(1412);
  for (int essai = 0; essai < 240; ++essai) {
    const auto recherche = static_cast<TRecherche>(essai % 3);
    const bool depasse = essai % 7 == 6;
    int16_t heure = static_cast<int16_t>(recherche == TRecherche::Vers ? 500 + alea() % 100 : 470 + alea() % 40);
    if (depasse) heure = recherche == TRecherche::Vers ? 0 : 31990;
    const int fils = 2 + static_cast<int>(alea() % 3);
    TModeleTest a, b;
    const std::mt19937 graine(alea());
    for (TModeleTest* t : {&a, &b}) {
      const bool etoileSimple = t == &a;
      std::mt19937 g = graine;
      ReseauAleatoire(t->m, g, 14);
      if (depasse) {
        const int n = t->m.NbNoeuds;
        AjouteArc(t->m, "Arcs", 10.0 * n, 10.0 * (n - 1), static_cast<int16_t>(n), static_cast<int16_t>(n - 1),
                  kModeMarche, 1, recherche == TRecherche::Vers ? 33000 : 1000, 0, 0, "1111111", 0, 0, 0, 0);
      }
      t->m.Options.AlgoDijkstra = recherche != TRecherche::Multicritere;
      t->m.Options.AlgoDijkstraMulticritère = recherche == TRecherche::Multicritere;
      const bool vers = recherche == TRecherche::Vers;
      ASSERT_TRUE(vers ? PrepareDijkstraArrivee(t->m, etoileSimple) : PrepareDijkstra(t->m, etoileSimple));
    }
    const TSensRecherche sens = recherche == TRecherche::Vers ? TSensRecherche::VersNoeud : TSensRecherche::DepuisNoeud;
    auto lance = [&](int16_t h, int nbFils) {
      const bool simple = CalculeDijkstraTousNoeudsEnSerie(a.m, h, sens, true);
      const bool parallele = sens == TSensRecherche::VersNoeud ? CalculeDijkstraVersTousNoeuds(b.m, h, nbFils)
                                                               : CalculeDijkstraDepuisTousNoeuds(b.m, h, nbFils);
      return std::pair{simple, parallele};
    };
    auto [simple, parallele] = lance(heure, fils);
    if (!depasse && essai % 5 == 4) {
      if (essai % 10 == 9)
        for (TModeleTest* t : {&a, &b}) {
          t->m.Options.IndiqueChangementMission = 1 - t->m.Options.IndiqueChangementMission;
          t->m.Options.IndiqueMarcheAPieds = 1 - t->m.Options.IndiqueMarcheAPieds;
        }
      std::tie(simple, parallele) = lance(static_cast<int16_t>(heure + 7), essai % 4 == 0 ? fils + 1 : fils);
    }
    const std::string cas = "trial " + std::to_string(essai);
    EXPECT_EQ(simple, parallele) << cas;
    const auto& ha = a.m.CheminsHoraires;
    const auto& hb = b.m.CheminsHoraires;
    ASSERT_EQ(ha.DernierEnregistrementChemin, hb.DernierEnregistrementChemin) << cas;
    // A few beyond the last: a stopped run leaves none of its records.
    const auto fin = std::min({ha.EnregistrementsChemins.size(), hb.EnregistrementsChemins.size(),
                               static_cast<std::size_t>(ha.DernierEnregistrementChemin) + 3});
    for (std::size_t r = 0; r < fin; ++r)
      EXPECT_TRUE(ha.EnregistrementsChemins[r] == hb.EnregistrementsChemins[r]) << cas << " record " << r;
    for (int32_t i = 0; i <= a.m.NbNoeuds; ++i)
      for (int32_t j = 0; j <= a.m.NbNoeuds; ++j)
        for (int32_t k = 0; k <= 1; ++k)
          EXPECT_EQ(a.m.TablesHoraires.pCheMin(i, j, k), b.m.TablesHoraires.pCheMin(i, j, k)) << cas;
    const TInstantane ia = Instantane(a.m), ib = Instantane(b.m);
    EXPECT_EQ(ia.heures, ib.heures) << cas;
    EXPECT_EQ(ia.fixes, ib.fixes) << cas;
    EXPECT_EQ(ia.depart, ib.depart) << cas;
    EXPECT_EQ(ia.arrivee, ib.arrivee) << cas;
    EXPECT_EQ(ha.NoeudRecherche, hb.NoeudRecherche) << cas;
    EXPECT_EQ(ha.SensRecherche, hb.SensRecherche) << cas;
    EXPECT_EQ(ha.HeureRecherche, hb.HeureRecherche) << cas;
    // A stopped run may have shown origins past the one that stopped it.
    if (simple) {
      EXPECT_EQ(a.plateforme.barre, b.plateforme.barre) << cas;
    }
    EXPECT_EQ(a.plateforme.Textes(), b.plateforme.Textes()) << cas;
  }
}

// The star of one pass over the arcs is the plain one's, and the existence
// tests of the runs over all nodes, which read it, answer as the scan of
// every arc.
TEST(DijkstraRapide, EtoileEtTestsDExistence) {
  std::mt19937 alea(7);
  for (int essai = 0; essai < 100; ++essai) {
    TModeleTest t;
    ReseauAleatoire(t.m, alea);
    const auto heure = static_cast<int16_t>(470 + alea() % 60);
    for (const bool arrivee : {false, true}) {
      auto prepare = [&](bool simple) {
        t.m.CheminsHoraires.EtoileConstruite = false;
        ASSERT_TRUE(arrivee ? PrepareDijkstraArrivee(t.m, simple) : PrepareDijkstra(t.m, simple));
      };
      prepare(true);
      const auto debuts = t.m.TablesHoraires.DebutArcsNoeud;
      const auto arcs = t.m.CheminsHoraires.ArcsNoeuds;
      prepare(false);
      EXPECT_EQ(t.m.TablesHoraires.DebutArcsNoeud, debuts) << "trial " << essai;
      EXPECT_EQ(t.m.CheminsHoraires.ArcsNoeuds, arcs) << "trial " << essai;
      const TReglesModes regles(t.m);
      const TEtoileRapide etoile(t.m, regles);
      std::vector<bool> surEtoile, parcours;
      for (int32_t n = 1; n <= t.m.NbNoeuds; ++n) {
        surEtoile.push_back(arrivee ? etoile.ExisteArrivee(regles, n, heure) : etoile.ExisteDepart(regles, n, heure));
        parcours.push_back(arrivee ? ExisteArriveeAuNoeud(t.m, n, heure) : ExisteDepartDuNoeud(t.m, n, heure));
      }
      EXPECT_EQ(surEtoile, parcours) << "trial " << essai;
    }
  }
}

}  // namespace
