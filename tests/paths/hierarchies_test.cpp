#include "paths/hierarchies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <tuple>

#include "editing/nettoyage.h"
#include "paths/arcs_minimaux.h"
#include "paths/lancement.h"
#include "paths/recuperation.h"
#include "platform/texte.h"
#include "paths/reseau_chemins.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"

namespace {

//  1 --10-- 2          all roads both ways, in minutes; 2 -- 3 is 15,
//  |      / |          1 -- 2 has a second road of 30 that no path takes,
//  10   15  10         and 4 -- 5 (5) is the only way to 5, the last arc.
//  |  /     |
//  3 --10-- 4 --5-- 5
struct TPont {
  TModeleTest t;
  TDossierTemporaire d;
  TPont() {
    AjouteNoeuds(t.m, 5);
    Arc(t.m, 1, 2, kRoute, 1, 10);
    Arc(t.m, 1, 3, kRoute, 1, 10);
    Arc(t.m, 2, 3, kRoute, 1, 15);
    Arc(t.m, 2, 4, kRoute, 1, 10);
    Arc(t.m, 3, 4, kRoute, 1, 10);
    Arc(t.m, 1, 2, kRoute, 1, 30);
    Arc(t.m, 4, 5, kRoute, 1, 5);
    t.m.Valuation = "Temps";
    t.m.RepertoireTravail = d.Chemin();
    t.m.Options.EditeurTexteExterne = "editeur";
    PrepareMatriceArcsMinimaux(t.m);
  }
};

struct TArcVu {
  double de, vers;
  float temps;
  bool operator==(const TArcVu&) const = default;
};

std::vector<TArcVu> ArcsDe(const TModele& m) {
  std::vector<TArcVu> v;
  for (int i = 1; i <= m.NbArcs; ++i) v.push_back({m.Arcs[i].dblCodeDe, m.Arcs[i].dblCodeVers, m.Arcs[i].Temps});
  return v;
}

int RunsFloyd(const TPlateformeTest& p) {
  return static_cast<int>(std::count_if(p.fenetresCalcul.begin(), p.fenetresCalcul.end(), [](const auto& f) {
    return f.etiquette == "Calcul Floyd non orienté..." && f.pourcentage == 0;
  }));
}

// The texts panel 5 showed that begin so.
std::vector<std::string> PanneauCinq(const TPlateformeTest& p, const std::string& debut) {
  std::vector<std::string> v;
  for (const auto& t : p.historiquePanneau5)
    if (t.rfind(debut, 0) == 0) v.push_back(t);
  return v;
}

TEST(HierarchiseArcs, ValeurDeChaqueArcEtGrapheRemis) {
  for (int fils : {1, 3}) {
    TPont p;
    p.t.m.CalculChemins.FilsHierarchies = fils;
    const auto avant = ArcsDe(p.t.m);
    ASSERT_TRUE(HierarchiseArcs(p.t.m)) << fils;

    // Base 270: each arc's sum without it, less 270; the bridge cuts 5 off.
    struct {
      int de, vers;
      double valeur;
    } attendu[] = {{1, 2, 30}, {1, 3, 30}, {2, 3, 10}, {2, 4, 60}, {3, 4, 60}, {1, 2, 0}, {4, 5, -270}};
    const TValeurs& v = p.t.m.Valeurs;
    ASSERT_EQ(v.NbFlux, 7);
    for (int i = 1; i <= 7; ++i) {
      EXPECT_EQ(v.ListeFlux[i].IndiceDe, attendu[i - 1].de) << i;
      EXPECT_EQ(v.ListeFlux[i].IndiceVers, attendu[i - 1].vers) << i;
      EXPECT_EQ(v.ListeFlux[i].Valeur, attendu[i - 1].valeur) << i;
    }
    EXPECT_EQ(ArcsDe(p.t.m), avant) << "every arc back in its place";
    EXPECT_EQ(p.t.m.Arcs.size(), 8u);

    // The second road 1 -- 2 changes no best direct arc: its removal reuses
    // the base run, so 7 runs for 8 computations. Shared among threads, the
    // removals' runs are made on copies of the model and show nothing.
    EXPECT_EQ(RunsFloyd(p.t.plateforme), fils == 1 ? 7 : 1) << fils;
    EXPECT_EQ(p.t.plateforme.passagesAffichage, 7) << "the window repaints once per arc removed";

    EXPECT_EQ(p.t.m.CalculChemins.FichierResultat, p.d / "ArcVal.dat");
    EXPECT_FALSE(p.d.Lit("ArcVal.dat").empty());
    ASSERT_EQ(p.t.plateforme.lancements.size(), 1u);
    EXPECT_EQ(p.t.plateforme.lancements[0].arguments, std::vector<std::string>{p.d / "ArcVal.dat"});
  }
}

TEST(HierarchiseArcs, LesMatricesDecriventLeGrapheEntierApres) {
  TPont p;
  ASSERT_TRUE(HierarchiseArcs(p.t.m));
  // The last removal was the bridge: the matrix is built again without it
  // missing.
  EXPECT_EQ(p.t.m.Chemins.MatArcsMin(4, 5).Valeur, 5);
  // The path matrices still hold the last removal's run: nothing may walk
  // them until a run is made on the whole graph.
  p.t.plateforme.messages.clear();
  EXPECT_FALSE(RecupereTracesCheminsMinimaux(p.t.m));
  EXPECT_EQ(p.t.plateforme.messages.size(), 1u);
  ASSERT_TRUE(LanceCalculCheminsMinimaux(p.t.m));
  EXPECT_EQ(p.t.m.Chemins.CheMin(1, 5).Valeur, 25);
}

TEST(HierarchiseArcs, ReutiliseLaBaseAvecUnFerryPourPoidsLourds) {
  // A ferry 5 -- 6 makes a lorry's run the iterated one, which ends with
  // its message: one message per run but for the removal of the ferry
  // itself. The second road 1 -- 2 still reuses the base, although the
  // base run raised the ferry cell by 90 minutes.
  TPont p;
  AjouteNoeud(p.t.m, "Ile", 60, 0, 0, 0, 0);
  Arc(p.t.m, 5, 6, kFerry, 1, 50);
  p.t.m.AdaptationPL = true;
  PrepareMatriceArcsMinimaux(p.t.m);
  ASSERT_TRUE(HierarchiseArcs(p.t.m));
  const auto iterations = PanneauCinq(p.t.plateforme, "Il y a eu");
  EXPECT_EQ(iterations.size(), 7u) << "the base and 6 of the 8 removals";
  double total = 0;
  for (const auto& t : iterations) total += Val(t.substr(std::string("Il y a eu").size()));
  EXPECT_EQ(p.t.plateforme.Textes(), std::vector<std::string>{"Il y a eu " + std::to_string(std::lround(total)) +
                                                               " itérations en tout, sur 7 calculs"});
  EXPECT_EQ(p.t.m.Valeurs.ListeFlux[6].Valeur, 0);
  EXPECT_EQ(p.t.m.Chemins.MatArcsMin(5, 6).Valeur, 50) << "built again as the builder gives it";
}

TEST(HierarchiseArcs, SansCheminPourUnePaireLaBaseVautZero) {
  TPont p;
  AjouteNoeud(p.t.m, "Isolé", 60, 0, 0, 0, 0);
  PrepareMatriceArcsMinimaux(p.t.m);
  ASSERT_TRUE(HierarchiseArcs(p.t.m));
  for (int i = 1; i <= p.t.m.Valeurs.NbFlux; ++i) EXPECT_EQ(p.t.m.Valeurs.ListeFlux[i].Valeur, 0) << i;
}

TEST(HierarchiseNoeuds, SommeSansChaqueNoeud) {
  TPont p;
  const auto avant = ArcsDe(p.t.m);
  ASSERT_TRUE(HierarchiseNoeuds(p.t.m));
  EXPECT_EQ(p.t.m.CalculChemins.ValeursIndicateur, (std::vector<double>{0, 140, 170, 170, 0, 150}));
  EXPECT_EQ(p.t.m.CalculChemins.NbNoeudsInitial, 5);
  EXPECT_EQ(p.t.plateforme.passagesAffichage, 5) << "the window repaints once per node removed";
  // Each removal's count in panel 5, one box for the whole hierarchy.
  EXPECT_EQ(PanneauCinq(p.t.plateforme, "Nombre"),
            (std::vector<std::string>{"Nombre d'arcs déconnectés supprimés : 3", "Nombre d'arcs déconnectés supprimés : 4",
                                      "Nombre d'arcs déconnectés supprimés : 3", "Nombre d'arcs déconnectés supprimés : 3",
                                      "Nombre d'arcs déconnectés supprimés : 1"}));
  EXPECT_EQ(p.t.plateforme.Textes(),
            std::vector<std::string>{"Nombre d'arcs déconnectés supprimés : 14 en tout, sur 5 calculs"});
  EXPECT_EQ(ArcsDe(p.t.m), avant);
  EXPECT_EQ(p.t.m.NbNoeuds, 5);
  EXPECT_EQ(p.t.m.Noeuds[5].Nom.substr(0, 8), "Noeud 5 ");
  EXPECT_EQ(p.t.m.OrdreNoeuds.size(), 6u);
  // The last removal was node 5: the matrix is built again for five nodes.
  EXPECT_EQ(p.t.m.Chemins.MatArcsMin.N(), 5u);
  EXPECT_EQ(p.t.m.Chemins.MatArcsMin(4, 5).Valeur, 5);
  EXPECT_EQ(p.t.m.CalculChemins.FichierResultat, p.d / "NoeudVal.dat");
  EXPECT_EQ(p.t.plateforme.lancements.size(), 1u);
}

// The node lists of the dialogs are filled once, for the whole graph put
// back, not at each run on a graph with one element missing.
TEST(Hierarchies, ListesDeNoeudsRempliesUneFoisPourLeGrapheEntier) {
  for (bool (*hierarchie)(TModele&) : {HierarchiseArcs, HierarchiseNoeuds}) {
    TPont p;
    std::vector<std::pair<int32_t, int32_t>> remplissages;  // nodes, arcs
    p.t.m.ServicesChargement.RemplitListesNoeuds = [&] { remplissages.emplace_back(p.t.m.NbNoeuds, p.t.m.NbArcs); };
    ASSERT_TRUE(hierarchie(p.t.m));
    EXPECT_EQ(remplissages, (std::vector<std::pair<int32_t, int32_t>>{{5, 7}}));
    // Outside a hierarchy a path run fills them as before.
    ASSERT_TRUE(LanceCalculCheminsMinimaux(p.t.m));
    EXPECT_EQ(remplissages.size(), 2u);
  }
}

TEST(HierarchiseNoeuds, RemetLaSuppressionSansDemanderCommeAvant) {
  for (bool avant : {false, true}) {
    TPont p;
    // The service below records into this test's vector: one thread.
    p.t.m.CalculChemins.FilsHierarchies = 1;
    p.t.m.SupprimeArcsSansDemander = avant;
    std::vector<bool> pendant;
    p.t.m.CalculChemins.Services.SupprimeArcsDeconnectes = [&](TModele& m) {
      pendant.push_back(m.SupprimeArcsSansDemander);
      // The editor's own removal, here by the arcs' end indices.
      for (int i = 1; i <= m.NbArcs;) {
        const TArc& a = m.Arcs[i];
        const bool connecte = a.IndiceDe >= 1 && a.IndiceDe <= m.NbNoeuds && a.IndiceVers >= 1 &&
                              a.IndiceVers <= m.NbNoeuds && m.Noeuds[a.IndiceDe].Code == a.dblCodeDe &&
                              m.Noeuds[a.IndiceVers].Code == a.dblCodeVers;
        if (connecte) {
          ++i;
        } else {
          m.Arcs[i] = m.Arcs[m.NbArcs];
          m.Arcs.resize(m.NbArcs--);
        }
      }
    };
    ASSERT_TRUE(HierarchiseNoeuds(p.t.m));
    EXPECT_EQ(pendant, std::vector<bool>(5, true));
    EXPECT_EQ(p.t.m.SupprimeArcsSansDemander, avant);
    EXPECT_EQ(p.t.m.CalculChemins.ValeursIndicateur, (std::vector<double>{0, 140, 170, 170, 0, 150}));
  }
}

TEST(Hierarchies, RefuseesHorsTempsEtDistance) {
  for (const char* valuation : {"Distance2Temps", "Horaires", "JoursEtHeures"}) {
    for (bool noeuds : {false, true}) {
      TPont p;
      p.t.m.Valuation = valuation;
      const auto avant = ArcsDe(p.t.m);
      EXPECT_FALSE(noeuds ? HierarchiseNoeuds(p.t.m) : HierarchiseArcs(p.t.m)) << valuation;
      ASSERT_EQ(p.t.plateforme.messages.size(), 1u) << valuation;
      EXPECT_EQ(p.t.plateforme.messages[0].texte,
                "La hiérarchisation par suppression se calcule en valuation \"Temps\" ou \"Distance\".\n"
                "Choisissez l'une des deux dans les options, puis relancez la hiérarchisation.");
      EXPECT_EQ(p.t.plateforme.messages[0].titre, "Hiérarchisation");
      EXPECT_TRUE(p.t.plateforme.invites.empty()) << "no question per removed element";
      EXPECT_TRUE(p.t.plateforme.fenetresCalcul.empty());
      EXPECT_TRUE(p.t.plateforme.lancements.empty());
      EXPECT_EQ(ArcsDe(p.t.m), avant);
    }
  }
}

TEST(HierarchiseArcs, DistanceSurLeMemeGraphe) {
  //  By length: 1 -- 2 is 12 km, the rest 1 km each except the bridge, 3.
  TPont p;
  for (int i = 1; i <= p.t.m.NbArcs; ++i) p.t.m.Arcs[i].Longueur = 1;
  p.t.m.Arcs[1].Longueur = 12;
  p.t.m.Arcs[7].Longueur = 3;
  p.t.m.Valuation = "Distance";
  PrepareMatriceArcsMinimaux(p.t.m);
  ASSERT_TRUE(HierarchiseArcs(p.t.m));
  // 1 -- 2 (12 km) loses to 1 -- 3 -- 2 (2 km) and to the second road
  // (1 km): removing it changes no path.
  EXPECT_EQ(p.t.m.Valeurs.ListeFlux[1].Valeur, 0);
  EXPECT_GT(p.t.m.Valeurs.ListeFlux[6].Valeur, 0) << "the second road now carries 1 -- 2";
}

// ---- Removals shared among threads ----

// What a hierarchy leaves that the user sees: its values, its boxes, its
// file, the graph.
struct TIssueHierarchie {
  std::vector<std::tuple<int, int, double>> flux;
  std::vector<double> valeurs;
  std::vector<std::string> textes;
  std::string fichier;
  std::vector<TArcVu> arcs;
  double somme;
  bool operator==(const TIssueHierarchie&) const = default;
};

TIssueHierarchie Issue(bool reussie, const TModeleTest& t, const TDossierTemporaire& d, bool noeuds) {
  TIssueHierarchie r;
  const TValeurs& v = t.m.Valeurs;
  for (int i = 1; i <= v.NbFlux && reussie && !noeuds; ++i)
    r.flux.emplace_back(v.ListeFlux[i].IndiceDe, v.ListeFlux[i].IndiceVers, v.ListeFlux[i].Valeur);
  if (noeuds) r.valeurs = t.m.CalculChemins.ValeursIndicateur;
  r.textes = t.plateforme.Textes();
  r.fichier = d.Lit(noeuds ? "NoeudVal.dat" : "ArcVal.dat");
  r.arcs = ArcsDe(t.m);
  r.somme = t.m.CalculChemins.SommeCheminsMinimaux;
  return r;
}

struct TCasParallele {
  TGrapheFerries graphe;
  bool pl, oriente;
};

TIssueHierarchie LanceHierarchie(const TCasParallele& c, unsigned graine, bool noeuds, int fils) {
  TModeleTest t;
  TDossierTemporaire d;
  GenereFerries(t.m, c.graphe, graine);
  t.m.Valuation = "Temps";
  t.m.AdaptationPL = c.pl;
  t.m.GrapheOriente = c.oriente;
  t.m.RepertoireTravail = d.Chemin();
  t.m.Options.EditeurTexteExterne = "editeur";
  t.m.CalculChemins.FilsHierarchies = fils;
  PrepareMatriceArcsMinimaux(t.m);
  const bool reussie = noeuds ? HierarchiseNoeuds(t.m) : HierarchiseArcs(t.m);
  EXPECT_TRUE(reussie) << c.graphe.raison;
  return Issue(reussie, t, d, noeuds);
}

TEST(Hierarchies, PartageesEntreThreadsCommeUneApresLAutre) {
  const TCasParallele cas[] = {
      {{9, 8, 3, 400, true, "lorries, ferries, whole minutes: ties"}, true, true},
      {{14, 16, 4, 1080, false, "lorries, two-way roads, drives on the rest rule"}, true, false},
      {{12, 14, 0, 100, true, "cars, no ferry"}, false, false},
  };
  for (const TCasParallele& c : cas)
    for (bool noeuds : {false, true})
      for (unsigned graine : {1u, 2u}) {
        const TIssueHierarchie seule = LanceHierarchie(c, graine, noeuds, 1);
        EXPECT_FALSE(seule.textes.empty() && c.pl) << c.graphe.raison;
        for (int fils : {2, 5})
          EXPECT_TRUE(LanceHierarchie(c, graine, noeuds, fils) == seule)
              << c.graphe.raison << (noeuds ? " nodes " : " arcs ") << graine << " threads " << fils;
      }
}

// A removal that asks the user something is made again where the user
// sees it, once, and the hierarchy goes on from there.
TEST(HierarchiseNoeuds, UneSuppressionQuiParleEstRefaiteDevantLUtilisateur) {
  std::vector<double> valeurs[2];
  for (int fils : {1, 4}) {
    TPont p;
    p.t.m.CalculChemins.FilsHierarchies = fils;
    // Only reads the model it is given and speaks through its platform:
    // safe on any thread.
    p.t.m.CalculChemins.Services.SupprimeArcsDeconnectes = [](TModele& m) {
      SupprimeArcsDeconnectes(m);
      bool sans30 = true;
      for (int i = 1; i <= m.NbNoeuds; ++i) sans30 &= m.Noeuds[i].Code != 30;
      if (sans30) m.Plateforme.MsgBox("Noeud 3 supprimé", TBoutons::OK);
    };
    ASSERT_TRUE(HierarchiseNoeuds(p.t.m)) << fils;
    const auto textes = p.t.plateforme.Textes();
    EXPECT_EQ(std::count(textes.begin(), textes.end(), "Noeud 3 supprimé"), 1) << fils;
    valeurs[fils == 1 ? 0 : 1] = p.t.m.CalculChemins.ValeursIndicateur;
  }
  EXPECT_EQ(valeurs[0], valeurs[1]);
  EXPECT_EQ(valeurs[0], (std::vector<double>{0, 140, 170, 170, 0, 150}));
}

// The window's hooks run on the window's thread alone: a removal made on
// another thread reaches none of them (the repaint the Floyd asks for, a
// menu the matrix builder shows, the editing state a run resets).
TEST(Hierarchies, LesCrochetsDeLaFenetreRestentSurSonThread) {
  for (bool noeuds : {false, true}) {
    TPont p;
    p.t.m.CalculChemins.FilsHierarchies = 3;
    const std::thread::id principal = std::this_thread::get_id();
    std::atomic<int> ailleurs{0}, ici{0};
    const auto note = [&] { ++(std::this_thread::get_id() == principal ? ici : ailleurs); };
    p.t.m.Affichage.Fenetre.Observateur = note;
    p.t.m.Menus.FixeObservateur([&](const std::string&, const TEtatMenu&) { note(); });
    p.t.m.ServicesChargement.ChangeEtatEdition = [&](const std::string&) { note(); };
    ASSERT_TRUE(noeuds ? HierarchiseNoeuds(p.t.m) : HierarchiseArcs(p.t.m));
    EXPECT_EQ(ailleurs, 0) << (noeuds ? "nodes" : "arcs");
    EXPECT_GT(ici, 0) << "the hierarchy's own calls still reach the window";
  }
}

}  // namespace
