// The law 95-115 criteria and the nearest place: the codes and values on
// small road networks worked by hand, the selection's indexed form against
// the plain scans, the dialog's kinds, the commands' files, and a graph
// read again with another node count during the selection.
#include "indicators/criteres_accessibilite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "indicators/commandes_criteres.h"
#include "indicators/reseau_nodal.h"
#include "model/reseaux_partiels.h"
#include "paths/lancement.h"
#include "support/dossier_temporaire.h"

namespace {

inline constexpr int16_t kVoieExpress = 61;

// Every node's place arc leads to a code no node carries: it marks the node
// without joining it to another.
struct TReseauCriteres : TReseauNodal {
  int affichagesReseaux = 0;
  explicit TReseauCriteres(int n) : TReseauNodal(n) {
    m.Dialogues.Reseaux.MontreModal = [this] { ++affichagesReseaux; };
  }
  void Place(int noeud, int16_t mode) { Arc(noeud, 900 + noeud, mode); }
  void Route(int de, int vers, float km, float minutes) { ArcValue(de, vers, kRoute, km, minutes); }
};

//   C1(1)--50 km 46 min--3     C1 has a motorway arc, C2 a classic-line station
//   C1(1)--50 km 45 min--4
//   C1(1)--60 km 45 min--5
//   C1(1)--60 km 60 min--6
//   C1(1)--50 km 100 min--7--100 km 40 min--C2(2)         8 alone
TEST(RespectCriteres, CodesSurReseauRoutier) {
  TReseauCriteres t(8);
  t.Place(1, kAutoroute);
  t.Place(2, kTGV120);
  t.Route(3, 1, 50, 46);
  t.Route(4, 1, 50, 45);
  t.Route(5, 1, 60, 45);
  t.Route(6, 1, 60, 60);
  t.Route(7, 1, 50, 100);
  t.Route(7, 2, 100, 40);
  t.m.Valuation = "Distance2Temps";
  SelectionneNoeudsCriteres(t.m);
  EXPECT_EQ(t.affichagesReseaux, 1);
  ASSERT_TRUE(CalculeRespectCriteres(t.m));
  // 1, 2 criterion nodes; 3 km only; 4 both bounds exactly; 5 time only;
  // 6 neither; 7 km through C1, time through C2; 8 reaches none.
  EXPECT_EQ(t.Valeurs(), (std::vector<double>{10, 10, 4, 8, 6, 2, 8, 2}));
  EXPECT_EQ(t.m.Valuation, "Temps");
  EXPECT_EQ(t.m.CriteresAccessibilite.NoeudsSelectionnes.size(), 1u);
  // The time run stands as any path run, for the results and the gravity model.
  EXPECT_EQ(t.m.CalculChemins.Calcul.Valuation, "Temps");
  EXPECT_EQ(t.m.Chemins.CheMin(3, 1).Valeur, 46);
}

// ---- The distance bound decided by a search, against both runs ----

int RunsFloyd(const TPlateformeTest& p) {
  return static_cast<int>(std::count_if(p.fenetresCalcul.begin(), p.fenetresCalcul.end(), [](const auto& f) {
    return f.etiquette.rfind("Calcul Floyd", 0) == 0 && f.pourcentage == 0;
  }));
}

enum class TLongueurs { Entieres, Decimales, FractionsDeLaBorne };

struct TCasCriteres {
  int n, routes;
  bool oriente, rues;
  TLongueurs longueurs;
  int runs;  // Floyd runs the command makes; 0 when the seed decides
  const char* raison;
};

// A ring of roads and random roads (one-way streets too), every fifth node
// a criterion node.
void GenereCriteres(TReseauCriteres& t, const TCasCriteres& c, unsigned graine) {
  std::mt19937 alea(graine);
  std::uniform_int_distribution<int> noeud(1, c.n), diviseur(2, 7);
  std::uniform_real_distribution<float> km(0.5f, 30), minutes(1, 60);
  const auto longueur = [&] {
    switch (c.longueurs) {
      case TLongueurs::Entieres:
        return std::round(km(alea));
      case TLongueurs::Decimales:
        return km(alea);
      case TLongueurs::FractionsDeLaBorne:
        return 50.0f / static_cast<float>(diviseur(alea));
    }
    return 1.0f;
  };
  for (int i = 1; i <= c.n; ++i) {
    if (i % 5 == 1) t.Place(i, kAutoroute);
    t.Route(i, i % c.n + 1, longueur(), minutes(alea));
  }
  for (int r = 0; r < c.routes; ++r) {
    const int a = noeud(alea), b = noeud(alea);
    if (a == b) continue;
    if (c.rues && alea() % 2)
      t.ArcValue(a, b, kRue, longueur(), minutes(alea));
    else
      t.Route(a, b, longueur(), minutes(alea));
  }
  t.m.GrapheOriente = c.oriente;
  t.m.Valuation = "Distance2Temps";
  SelectionneNoeudsCriteres(t.m);
}

TEST(RespectCriteres, RechercheCommeLesDeuxCalculs) {
  const TCasCriteres cas[] = {
      {30, 40, false, false, TLongueurs::Entieres, 1, "whole kilometres: exact sums"},
      {40, 60, false, false, TLongueurs::Decimales, 1, "decimals"},
      {40, 60, true, true, TLongueurs::Decimales, 1, "oriented graph, one-way streets"},
      {30, 50, false, true, TLongueurs::Decimales, 2, "one-way streets in a two-way graph: the run's own loop"},
      {25, 40, false, false, TLongueurs::FractionsDeLaBorne, 0, "fifty over 2..7: sums on the bound"},
  };
  for (const TCasCriteres& c : cas) {
    for (unsigned graine : {1u, 2u, 3u}) {
      TReseauCriteres recherche(c.n), deuxCalculs(c.n);
      GenereCriteres(recherche, c, graine);
      GenereCriteres(deuxCalculs, c, graine);
      ASSERT_TRUE(CalculeRespectCriteres(recherche.m)) << c.raison;
      ASSERT_TRUE(CalculeRespectCriteresDeuxCalculs(deuxCalculs.m)) << c.raison;
      EXPECT_EQ(recherche.Valeurs(), deuxCalculs.Valeurs()) << c.raison << " " << graine;
      EXPECT_EQ(RunsFloyd(deuxCalculs.plateforme), 2);
      if (c.runs != 0) {
        EXPECT_EQ(RunsFloyd(recherche.plateforme), c.runs) << c.raison << " " << graine;
      }
      // The time run stands as before.
      EXPECT_EQ(recherche.m.CalculChemins.Calcul.Valuation, "Temps");
      for (int i = 1; i <= c.n; ++i)
        for (int j = 1; j <= c.n; ++j)
          ASSERT_EQ(recherche.m.Chemins.CheMin(i, j).Valeur, deuxCalculs.m.Chemins.CheMin(i, j).Valeur) << c.raison;
    }
  }
}

// 1 -- 2 -- 3 -- 4 by three roads of 50/3 km: the search finds 4 a hair
// under 50 km from criterion node 1, where the run's own rounding decides.
// The run is made, and its answer given.
TEST(RespectCriteres, PresDeLaBorneLeCalculDecide) {
  TReseauCriteres t(4), d(4);
  for (TReseauCriteres* r : {&t, &d}) {
    r->Place(1, kAutoroute);
    for (int i = 1; i <= 3; ++i) r->Route(i, i + 1, 50.0f / 3, 100);
    r->m.Valuation = "Distance2Temps";
    SelectionneNoeudsCriteres(r->m);
  }
  ASSERT_TRUE(CalculeRespectCriteres(t.m));
  EXPECT_EQ(RunsFloyd(t.plateforme), 2);
  ASSERT_TRUE(CalculeRespectCriteresDeuxCalculs(d.m));
  EXPECT_EQ(t.Valeurs(), d.Valeurs());
  EXPECT_EQ(t.Valeurs()[0], 10);
  EXPECT_EQ(t.Valeurs()[1], 4);
}

TEST(RespectCriteres, ModesDesNoeudsCriteres) {
  struct TCas {
    int16_t mode;
    std::vector<double> attendu;
    const char* raison;
  } const cas[] = {
      {kTGV220, {10, 2}, "high-speed line station"},
      {kAutoroute, {10, 2}, "motorway interchange"},
      {kTGV120, {10, 2}, "classic line station"},
      {kVoieExpress, {10, 2}, "expressway interchange"},
      {kRoute, {2, 2}, "no arc of the four modes: 2 everywhere"},
  };
  for (const TCas& c : cas) {
    TReseauCriteres t(2);
    t.Place(1, c.mode);
    t.Route(1, 2, 100, 100);
    SelectionneNoeudsCriteres(t.m);
    ASSERT_TRUE(CalculeRespectCriteres(t.m)) << c.raison;
    EXPECT_EQ(t.Valeurs(), c.attendu) << c.raison;
  }
}

//   1 ==10 km 10 min== 2 ==10 km 20 min== 3 ==10 km 5 min== 4 ==10 km 5 min== 5     6 alone
//   1: interchange and station (modes 6 and 3); 3: station (31); 5: interchange (61)
struct TLigne : TReseauCriteres {
  TLigne() : TReseauCriteres(6) {
    Place(1, kAutoroute);
    Place(1, kTGV220);
    Place(3, kTGV120);
    Place(5, kVoieExpress);
    Route(1, 2, 10, 10);
    Route(2, 3, 10, 20);
    Route(3, 4, 10, 5);
    Route(4, 5, 10, 5);
  }
  void Coche(std::initializer_list<const char*> cases) {
    for (const char* c : cases) ClicCaseSelecNoeudsDest(m, c, true);
  }
  bool Calcule(const std::string& valuation) {
    m.Valuation = valuation;
    SelectionneNoeudsDestination(m);
    return CalculeAccesNoeudsDestination(m);
  }
  std::vector<double> Classes() const {
    const auto& c = m.CriteresAccessibilite.ClassesDestination;
    return std::vector<double>(c.begin() + 1, c.end());
  }
};

TEST(NoeudLePlusProche, ValeursEtClasses) {
  struct TCas {
    const char* valuation;
    std::vector<double> valeurs, classes;
    const char* raison;
  } const cas[] = {
      {"Distance", {0, 10, 0, 10, 0, 32000}, {0, 3, 0, 2, 0, 0},
       "2 and 4 halfway between two places: the smaller index wins; 1 is both kinds"},
      {"Temps", {0, 10, 0, 5, 0, 32000}, {0, 3, 0, 2, 0, 0}, "minutes"},
      {"Horaires", {0, 1, 0, 0.5, 0, 32000}, {0, 3, 0, 2, 0, 0}, "any other valuation: minutes per km"},
  };
  for (const TCas& c : cas) {
    TLigne t;
    t.Coche({"EchAut", "EchVExp", "GareTGVVR", "GareTGVVC"});
    ASSERT_TRUE(t.Calcule(c.valuation)) << c.raison;
    EXPECT_EQ(t.Valeurs(), c.valeurs) << c.raison;
    EXPECT_EQ(t.Classes(), c.classes) << c.raison;
    EXPECT_EQ(t.m.Valuation, c.valuation) << c.raison;
    EXPECT_EQ(t.m.CriteresAccessibilite.NoeudsSelectionnes.size(), 1u);
    // Minutes per km are no path values the other commands may read.
    EXPECT_EQ(t.m.CalculChemins.Calcul.Valuation, std::string(c.valuation) == "Horaires" ? "" : c.valuation);
  }
}

TEST(NoeudLePlusProche, CasesCocheesPuisDecochees) {
  TLigne t;
  ASSERT_TRUE(t.Calcule("Distance"));
  EXPECT_EQ(t.Valeurs(), (std::vector<double>(6, 32000))) << "no box ever ticked";

  t.Coche({"EchAut"});
  ClicCaseSelecNoeudsDest(t.m, "EchAut", false);
  t.Coche({"GareTGVVC"});
  EXPECT_FALSE(CaseSelecNoeudsDestCochee(t.m, "EchAut"));
  ASSERT_TRUE(t.Calcule("Distance"));
  // Only the classic-line station 3 is left: 1 reaches it in 20 km.
  EXPECT_EQ(t.Valeurs(), (std::vector<double>{20, 10, 0, 10, 20, 32000}));
  EXPECT_EQ(t.Classes(), (std::vector<double>{2, 2, 0, 2, 2, 0}));
}

// The index by code gives the marks of the plain scans, whatever the codes
// shared by several nodes, arcs between codes no node carries, and loops.
TEST(NoeudLePlusProche, SelectionIndexeeCommeBalayages) {
  std::mt19937 alea(31);
  const std::vector<int16_t> modes = {kAutoroute, kVoieExpress, kTGV220, kTGV120, kRoute, kRue};
  for (int essai = 0; essai < 20; ++essai) {
    const int n = 40;
    TReseauNodal t(n);
    std::uniform_int_distribution<int> code(1, 45), mode(0, static_cast<int>(modes.size()) - 1);
    for (int i = 1; i <= n; ++i) t.m.Noeuds[i].Code = code(alea) / 2;
    for (int a = 0; a < 60; ++a) t.Arc(code(alea), code(alea), modes[static_cast<std::size_t>(mode(alea))]);
    for (const auto& [a, b] : std::vector<std::pair<std::vector<int16_t>, std::vector<int16_t>>>{
             {{6, 61, 3, 31}, {}}, {{6, 61}, {3, 31}}, {{61}, {3}}, {{}, {}}}) {
      const TMarquesModes rapide = MarqueNoeudsDesModes(t.m, a, b);
      const TMarquesModes simple = MarqueNoeudsDesModesParBalayage(t.m, a, b);
      ASSERT_EQ(rapide.A, simple.A) << essai;
      ASSERT_EQ(rapide.B, simple.B) << essai;
    }
  }
}

TEST(NoeudLePlusProche, ProgressionDeLaSelection) {
  TLigne t;
  SelectionneNoeudsCriteres(t.m);
  const auto& h = t.plateforme.historiquePanneau5;
  EXPECT_NE(std::find(h.begin(), h.end(), "Sélection des Noeuds Tormel..."), h.end());
  EXPECT_EQ(t.plateforme.panneaux[5], "") << "the panel is cleared at the end";
}

// "Lecture" in "Réseaux empruntés" reads the files named in the model:
// here another network, with another node count than the one selected on.
TEST(NoeudLePlusProche, GrapheRelitAvecAutreNombreDeNoeuds) {
  for (const bool criteres : {true, false}) {
    TDossierTemporaire d;
    TLigne t;
    t.m.RepertoireTravail = d.Chemin();
    InstalleCommandesCriteres(t.m);
    InitialiseModes(t.m);
    t.m.FichierNoeuds = std::string(VYR_SOURCE_DIR) + "/data/noeuds/n157eu.dat";
    t.m.FichierArcs = std::string(VYR_SOURCE_DIR) + "/data/arcs/a157eu01.dat";
    t.m.Dialogues.Reseaux.MontreModal = [&t] { Reseaux_LectFich_Click(t.m); };
    t.m.Commandes.Execute(criteres ? "menRespectCritères" : "menTormelLongueurs");
    EXPECT_GT(t.m.NbNoeuds, 6) << "the graph was read again";
    EXPECT_EQ(t.plateforme.Textes(),
              std::vector<std::string>{"Le graphe a changé pendant la sélection des noeuds : relancez la commande."});
    EXPECT_FALSE(std::filesystem::exists(d / "NoeudVal.dat"));
    EXPECT_TRUE(t.plateforme.lancements.empty());
  }
}

std::vector<double> LitValeurs(const std::string& chemin) {
  std::vector<double> v;
  std::ifstream f(chemin);
  for (std::string l; std::getline(f, l);) {
    std::istringstream s(l);
    std::string code, valeur;
    s >> code >> valeur;
    for (char& c : valeur)
      if (c == ',') c = '.';
    v.push_back(std::stod(valeur));
  }
  return v;
}

struct TCommandes : TLigne {
  TDossierTemporaire d;
  TCommandes() {
    m.RepertoireTravail = d.Chemin();
    m.Options.EditeurTexteExterne = "editeur";
    InstalleCommandesCriteres(m);
  }
  std::vector<std::string> Ouverts() const {
    std::vector<std::string> r;
    for (const auto& l : plateforme.lancements) r.push_back(l.arguments.at(0));
    return r;
  }
};

TEST(CommandesCriteres, LongueursEcritValeursPuisClasses) {
  TCommandes t;
  t.m.Valuation = "Temps";
  t.m.Commandes.Execute("menTormelLongueurs");
  EXPECT_EQ(t.affichagesReseaux, 1);
  EXPECT_EQ(t.Ouverts(), (std::vector<std::string>{t.d / "NoeudVal.dat", t.d / "CoulNVal.dat"}));
  EXPECT_EQ(LitValeurs(t.d / "NoeudVal.dat"), (std::vector<double>{0, 10, 0, 10, 0, 32000}));
  EXPECT_EQ(LitValeurs(t.d / "CoulNVal.dat"), (std::vector<double>{0, 3, 0, 2, 0, 0}));
  EXPECT_EQ(t.Valeurs(), (std::vector<double>{0, 3, 0, 2, 0, 0})) << "the classes stay the indicator's values";
  EXPECT_EQ(t.m.Valuation, "Distance");
  for (const char* c : {"EchAut", "EchVExp", "GareTGVVR", "GareTGVVC"})
    EXPECT_TRUE(CaseSelecNoeudsDestCochee(t.m, c)) << "what the item sets the dialog shows: " << c;

  // A following "&Une fois" computes distances.
  ASSERT_TRUE(LanceCalculCheminsMinimaux(t.m));
  EXPECT_EQ(t.m.Chemins.CheMin(1, 3).Valeur, 20);
}

TEST(CommandesCriteres, TempsEtRespect) {
  TCommandes t;
  t.m.Commandes.Execute("menTormelTemps");
  EXPECT_EQ(LitValeurs(t.d / "NoeudVal.dat"), (std::vector<double>{0, 10, 0, 5, 0, 32000}));
  EXPECT_EQ(t.m.Valuation, "Temps");

  TCommandes r;
  r.m.Valuation = "Distance";
  r.m.Commandes.Execute("menRespectCritères");
  EXPECT_EQ(r.Ouverts(), std::vector<std::string>{r.d / "NoeudVal.dat"});
  EXPECT_EQ(LitValeurs(r.d / "NoeudVal.dat"), (std::vector<double>{10, 8, 10, 8, 10, 2}));
  EXPECT_EQ(r.m.Valuation, "Temps");
}

TEST(CommandesCriteres, NoeudProcheOkEtAnnuler) {
  TCommandes t;
  std::vector<std::string> clics;
  int affichages = 0;
  t.m.CriteresAccessibilite.SelecNoeudsDest.MontreModal = [&] {
    ++affichages;
    EXPECT_TRUE(t.m.CriteresAccessibilite.SelecNoeudsDest.Visible);
    for (const std::string& c : clics) {
      if (c == "Ok")
        SélecOk_Click(t.m);
      else if (c == "Annuler")
        SélecAnnule_Click(t.m);
      else
        ClicCaseSelecNoeudsDest(t.m, c, !CaseSelecNoeudsDestCochee(t.m, c));
    }
  };
  clics = {"GareTGVVR", "Annuler"};
  t.m.Commandes.Execute("menNoeudProche");
  EXPECT_EQ(affichages, 1);
  EXPECT_EQ(t.affichagesReseaux, 0) << "nothing selected nor computed";
  EXPECT_FALSE(std::filesystem::exists(t.d / "NoeudVal.dat"));
  EXPECT_FALSE(t.m.CriteresAccessibilite.SelecNoeudsDest.Visible);

  // The box ticked before "Annuler" stays ticked; "Ok" computes under the
  // valuation in force with the station on the high-speed line alone.
  t.m.Valuation = "Temps";
  clics = {"Ok"};
  t.m.Commandes.Execute("menNoeudProche");
  EXPECT_EQ(t.Ouverts(), std::vector<std::string>{t.d / "NoeudVal.dat"});
  EXPECT_EQ(LitValeurs(t.d / "NoeudVal.dat"), (std::vector<double>{0, 10, 30, 35, 40, 32000}));
  EXPECT_EQ(t.m.Valuation, "Temps");
}

}  // namespace
