// Road congestion: the speed factors and their bounds, the worked arcs, a
// flow refused before any arc changes, the ferries' minutes added once, the
// daily flows and their percentages asked, the global ratio and the two
// arc-value outputs, and the reload that applies congestion again.
#include "indicators/congestion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "indicators/commandes_congestion.h"
#include "indicators/reseau_nodal.h"
#include "model/chargement.h"
#include "support/dossier_temporaire.h"

namespace {

// Mode codes used by this file's arcs: ferry arcs gain 15 minutes in a congestion run, and 62 is
// one of the urban modes the daily-flow prompt lists.
inline constexpr int16_t kFerry = 2;
inline constexpr int16_t kArtere = 62;

// Each row gives a mode, a flow-to-capacity ratio r and the expected speed factor. A ratio equal
// to a class bound falls in the lower class, any r above 1 takes the last factor, and a mode with
// no speed-flow row gives no factor.
TEST(Congestion, FacteursEtBornes) {
  struct TCas {
    int16_t mode;
    double r;
    std::optional<float> facteur;
    const char* raison;
  } const cas[] = {
      {kArtere, 0.25, 0.9f, "a bound belongs to the class below it"},
      {kArtere, 0.2501, 0.7f, "just above the first bound"},
      {kAutoroute, 0.5, 0.81f, "motorway, second class"},
      {kAutoroute, 1, 0.43f, "r = 1 is still the fifth class"},
      {kAutoroute, 1.0001, 0.33f, "above 1: the last factor"},
      {kRoute, 0.8, 0.67f, "road, fourth class"},
      {kRue, 0, 0.9f, "no flow: the first class"},
      {kTGV220, 0.5, std::nullopt, "no speed-flow row for rail"},
  };
  for (const TCas& c : cas) EXPECT_EQ(CalculeFacteurVitesse(c.mode, c.r), c.facteur) << c.raison;
  // Hourly capacities by mode. Rail has 0, so a flow on a rail arc is refused unless the arc
  // carries its own capacity.
  EXPECT_EQ(RendCapaciteMode(kAutoroute), 1800);
  EXPECT_EQ(RendCapaciteMode(kRoute), 1250);
  EXPECT_EQ(RendCapaciteMode(kRue), 1000);
  EXPECT_EQ(RendCapaciteMode(kTGV220), 0);
}

// Four nodes, with every arc going from 1 to 2. Route stores the hourly flow in NumeroLigne and
// starts the arc uncongested, with Vitesse equal to VitesseMax. A capacity of 0 falls back to the
// mode's capacity, as arc a shows against arc b.
struct TRoutes : TReseauNodal {
  TRoutes() : TReseauNodal(4) {}
  int32_t Route(int16_t mode, int16_t vitesseMax, float km, float minutes, int32_t debit, int32_t capacite = 0) {
    const int32_t a = ArcValue(1, 2, mode, km, minutes);
    TArc& arc = m.Arcs[a];
    arc.VitesseMax = vitesseMax;
    arc.Vitesse = vitesseMax;
    arc.NumeroLigne = debit;
    arc.Capacite = capacite;
    return a;
  }
};

// Worked arc a: 900 / 1800 = 0.5 gives factor 0.81, so the speed is 130 × 0.81 = 105.3 km/h and
// the time is 13 / 105.3 × 60 ≈ 7.407 min. Arc b divides by its own 3600 instead, so 900 / 3600 =
// 0.25.
TEST(Congestion, ArcsTravailles) {
  TRoutes t;
  const int32_t a = t.Route(kAutoroute, 130, 13, 6, 900);
  const int32_t b = t.Route(kAutoroute, 130, 13, 6, 900, 3600);
  const int32_t sansDebit = t.Route(kRoute, 90, 9, 6, 0);
  const int32_t rail = t.Route(kTGV220, 0, 100, 30, 120, 500);
  const int32_t sansVitesseMax = t.Route(kRoute, 0, 10, 12, 300);
  const int32_t ferry = t.Route(kFerry, 0, 10, 60, 0);
  // Kept so the test can check that a successful run raises the graph version.
  const auto version = t.m.VersionGraphe;
  ASSERT_TRUE(CalculeVitessesCongestionnees(t.m));
  EXPECT_FLOAT_EQ(t.m.Arcs[a].Vitesse, 105.3f) << "r = 0.5, factor 0.81";
  EXPECT_NEAR(t.m.Arcs[a].Temps, 7.407, 0.001);
  EXPECT_FLOAT_EQ(t.m.Arcs[b].Vitesse, 111.8f) << "its own capacity: r = 0.25, factor 0.86";
  EXPECT_EQ(t.m.Arcs[sansDebit].Temps, 6) << "no flow, no change";
  EXPECT_EQ(t.m.Arcs[rail].Temps, 30) << "a mode outside the speed-flow rows keeps its time";
  EXPECT_EQ(t.m.Arcs[rail].Vitesse, 0);
  EXPECT_EQ(t.m.Arcs[sansVitesseMax].Temps, 12) << "no maximum speed: no infinite time";
  EXPECT_EQ(t.m.Arcs[ferry].Temps, 75) << "the ferry's 15 minutes";
  EXPECT_GT(t.m.VersionGraphe, version);

  // A second run gives the same speeds and times, the ferry included.
  ASSERT_TRUE(CalculeVitessesCongestionnees(t.m));
  // No compounding: the speed is not 105.3 × 0.81 and the ferry's time is not 90, so a second run
  // neither slows the arc again nor adds the 15 minutes twice.
  EXPECT_FLOAT_EQ(t.m.Arcs[a].Vitesse, 105.3f);
  EXPECT_EQ(t.m.Arcs[ferry].Temps, 75);
}

// The rail arc carries a flow, but its mode has capacity 0 and the arc has none of its own. The
// run fails, gives the arc's index as the line, and leaves both the earlier motorway arc and the
// ferry unchanged, so the check covers all arcs before any is changed.
TEST(Congestion, DebitSansCapaciteRefuseAvantToutChangement) {
  TRoutes t;
  const int32_t route = t.Route(kAutoroute, 130, 13, 6, 900);
  t.Route(kTGV220, 0, 100, 30, 120);
  const int32_t ferry = t.Route(kFerry, 0, 10, 60, 0);
  EXPECT_FALSE(CalculeVitessesCongestionnees(t.m));
  EXPECT_EQ(t.plateforme.Textes(),
            std::vector<std::string>{"Erreur fichier ligne 2 : débit non autorisé pour ce mode, veuillez le supprimer"});
  EXPECT_EQ(t.m.Arcs[route].Temps, 6) << "the arc before it is not congested either";
  EXPECT_EQ(t.m.Arcs[ferry].Temps, 60);
}

// Adds a working directory for the written files, an external editor so that each written file
// shows up as a launch, and the congestion commands. Lu reads a file back line by line; getline
// drops only the newline, so a carriage return stays in the text.
struct TCommandes : TRoutes {
  TDossierTemporaire d;
  TCommandes() {
    m.RepertoireTravail = d.Chemin();
    m.Options.EditeurTexteExterne = "editeur";
    InstalleCommandesCongestion(m);
  }
  std::string Lu(const char* nom) const {
    std::ifstream f(d / nom);
    std::string l, tout;
    while (std::getline(f, l)) tout += l + "\n";
    return tout;
  }
};

TEST(Congestion, DebitsHorairesActiventLesItemsSaufRefus) {
  TCommandes t;
  t.Route(kAutoroute, 130, 13, 6, 900);
  t.m.Menus.Active("mencongglob", false);
  t.m.Menus.Active("menCongLoc", false);
  t.Route(kTGV220, 0, 100, 30, 120);
  t.m.Commandes.Execute("menDébitsHoraires");
  EXPECT_FALSE(t.m.Congestion);
  EXPECT_FALSE(t.m.Menus.EstActif("mencongglob"));
  EXPECT_FALSE(t.m.Menus.EstActif("menCongLoc"));

  t.m.Arcs[2].Capacite = 500;
  t.m.Commandes.Execute("menDébitsHoraires");
  EXPECT_TRUE(t.m.Congestion);
  EXPECT_TRUE(t.m.Menus.EstActif("mencongglob"));
  EXPECT_TRUE(t.m.Menus.EstActif("menCongLoc"));
  EXPECT_FLOAT_EQ(t.m.Arcs[1].Vitesse, 105.3f);
}

TEST(Congestion, DebitsJournaliersDemandeLesPourcentages) {
  TCommandes t;
  const int32_t autoroute = t.Route(kAutoroute, 130, 13, 6, 15000);
  const int32_t urbain = t.Route(kArtere, 50, 5, 6, 4000);
  const int32_t route = t.Route(kRoute, 90, 9, 6, 2000);
  const int32_t rail = t.Route(kTGV220, 0, 100, 30, 1234, 5000);
  t.m.Locale.SeparateurDecimal = ",";
  auto& r = t.plateforme.reponsesInputBox;
  // Answers are taken in order: 10 for motorways; then 0, 150 and abc, each refused with a
  // message, before 12,5 is accepted under the comma separator; then 5 for roads.
  r = {"10", "0", "150", "abc", "12,5", "5"};
  t.m.Commandes.Execute("menDébitsJournaliers");
  EXPECT_EQ(t.plateforme.Textes(), std::vector<std::string>(3, "Le pourcentage doit être compris entre 0 et 100."));
  EXPECT_EQ(t.plateforme.invites,
            (std::vector<std::string>{
                "Pourcentage horaire des débits journaliers des autoroutes et voies express (modes 6 et 61) :",
                "Pourcentage horaire des débits journaliers des voies urbaines (modes 62, 63, 74 et 75) :",
                "Pourcentage horaire des débits journaliers des voies urbaines (modes 62, 63, 74 et 75) :",
                "Pourcentage horaire des débits journaliers des voies urbaines (modes 62, 63, 74 et 75) :",
                "Pourcentage horaire des débits journaliers des voies urbaines (modes 62, 63, 74 et 75) :",
                "Pourcentage horaire des débits journaliers des routes (modes 7, 71 et 72) :"}));
  // Each hourly flow is the daily flow times its group's percentage: 15000 × 10 % = 1500, 4000 ×
  // 12.5 % = 500 and 2000 × 5 % = 100.
  EXPECT_EQ(t.m.Arcs[autoroute].NumeroLigne, 1500);
  EXPECT_EQ(t.m.Arcs[urbain].NumeroLigne, 500);
  EXPECT_EQ(t.m.Arcs[route].NumeroLigne, 100);
  EXPECT_EQ(t.m.Arcs[rail].NumeroLigne, 1234) << "a mode outside the groups keeps its flow";
  EXPECT_TRUE(t.m.Menus.EstActif("mencongglob"));
  EXPECT_FLOAT_EQ(t.m.Arcs[autoroute].Vitesse, 130 * 0.66f) << "congested from the hourly flow: r = 1500 / 1800";

  // "Annuler" at the second question: nothing converted, the percentages
  // kept, and the last answers proposed.
  t.plateforme.invites.clear();
  // A null answer cancels at the second question: the 20 given first is not kept, the flows are
  // not converted a second time, and the urban percentage stays 12.5.
  r = {"20", std::nullopt};
  t.m.Commandes.Execute("menDébitsJournaliers");
  EXPECT_EQ(t.m.Arcs[autoroute].NumeroLigne, 1500);
  EXPECT_EQ(t.m.CongestionRoutiere.PourcentageHoraireAutoroutes, 10);
  EXPECT_EQ(t.m.CongestionRoutiere.PourcentageHoraireUrbain, 12.5f);
}

// The global ratio weighs speeds by length: 10 × 100 + 5 × 50 = 1250 against 10 × 130 + 5 × 50 =
// 1550. The result is written to NoeudVal.dat and opened in the editor.
TEST(Congestion, GlobaleEtLocale) {
  TCommandes t;
  // 10 km at 100 km/h, maximum 130; 5 km at 50, maximum 50.
  const int32_t a = t.Route(kAutoroute, 130, 10, 6, 0);
  t.m.Arcs[a].Vitesse = 100;
  t.Route(kRoute, 50, 5, 6, 0);
  t.m.Commandes.Execute("mencongglob");
  EXPECT_FLOAT_EQ(t.m.CongestionRoutiere.CongestionGlobale, 1250.0f / 1550.0f);
  ASSERT_EQ(t.plateforme.lancements.size(), 1u);
  EXPECT_EQ(t.plateforme.lancements[0].arguments.at(0), t.d / "NoeudVal.dat");

  t.Route(kTGV220, 0, 100, 30, 0);
  t.m.Arcs[3].Vitesse = 220;

  // Local congestion gives each arc its speed over its maximum speed, together with its origin and
  // destination indices, and writes ArcVal.dat.
  t.m.Commandes.Execute("menCongLoc");
  ASSERT_EQ(t.m.Valeurs.NbFlux, 3);
  EXPECT_EQ(t.m.Valeurs.ListeFlux[1].Valeur, 100.0 / 130.0);
  EXPECT_EQ(t.m.Valeurs.ListeFlux[2].Valeur, 1);
  EXPECT_EQ(t.m.Valeurs.ListeFlux[3].Valeur, 0) << "no maximum speed, no ratio";
  EXPECT_EQ(t.m.Valeurs.ListeFlux[1].IndiceDe, 1);
  EXPECT_EQ(t.m.Valeurs.ListeFlux[1].IndiceVers, 2);
  EXPECT_EQ(t.plateforme.lancements.back().arguments.at(0), t.d / "ArcVal.dat");

  // Shows the speed itself instead of the ratio, rewriting the arc values and opening a third
  // file.
  t.m.Commandes.Execute("menAfficheVitRéelle");
  EXPECT_EQ(t.m.Valeurs.ListeFlux[3].Valeur, 220);
  EXPECT_EQ(t.plateforme.lancements.size(), 3u);
}

// The worked motorway arc: the ratio of its single speed to its maximum is
// a double quotient, down to the file's digits.
TEST(Congestion, LocaleDiviseEnDoublePrecision) {
  // 105.3 stored as a float lies slightly above 105.3. Divided by 130 in double, it gives
  // 0.81000002347506, and the file keeps those digits in a field of 20 integer and 20 decimal
  // places followed by a carriage return.
  TCommandes t;
  const int32_t a = t.Route(kAutoroute, 130, 13, 6, 0);
  t.m.Arcs[a].Vitesse = 105.3f;
  t.m.Commandes.Execute("menCongLoc");
  ASSERT_EQ(t.m.Valeurs.NbFlux, 1);
  EXPECT_EQ(t.m.Valeurs.ListeFlux[1].Valeur, static_cast<double>(105.3f) / 130.0);
  const std::string fichier = t.Lu("ArcVal.dat");
  EXPECT_NE(fichier.find("00000000000000000000.81000002347506000000\r"), std::string::npos) << fichier;
}

// With only a rail arc there is no maximum speed to divide by, so a message is shown and
// NoeudVal.dat is never written.
TEST(Congestion, GlobaleSansVitesseMaximale) {
  TCommandes t;
  t.Route(kTGV220, 0, 100, 30, 0);
  t.m.Commandes.Execute("mencongglob");
  EXPECT_EQ(t.plateforme.Textes(),
            std::vector<std::string>{"Aucun arc n'a de vitesse maximale : la congestion globale n'est pas définie."});
  EXPECT_FALSE(std::filesystem::exists(t.d / "NoeudVal.dat"));
}

// The graph read again with Congestion set is slowed again through the hook
// the commands plug: Paris - Lille carries 900 vehicles an hour, Calais -
// Douvres is a ferry.
TEST(Congestion, RechargementAppliqueLaCongestion) {
  // Builds a two-arc file from the bundled Europe arcs: the first line as the road, and the line
  // with the given prefix as the ferry.
  TDossierTemporaire d;
  std::ifstream europe(std::string(VYR_SOURCE_DIR) + "/data/arcs/a157eu01.dat", std::ios::binary);
  std::string route, ferry;
  for (std::string l; std::getline(europe, l);) {
    if (route.empty()) route = l;
    if (l.rfind("0000001020 0000001082 0002", 0) == 0) ferry = l;
  }
  ASSERT_FALSE(ferry.empty());
  // The six characters at offset 59 become 000900, which is read back below as the arc's flow of
  // 900.
  route.replace(59, 6, "000900");
  TModeleTest t;
  // The commands are installed before the load so that RechargeGraphe congests the graph again
  // once Congestion is set.
  InstalleCommandesCongestion(t.m);
  t.m.FichierNoeuds = std::string(VYR_SOURCE_DIR) + "/data/noeuds/n157eu.dat";
  t.m.FichierArcs = d.Ecrit("a.dat", route + "\n" + ferry + "\n");
  t.m.RepertoireTravail = d.Chemin();
  t.m.Valuation = "Temps";
  ASSERT_TRUE(ChargeGraphe(t.m));
  ASSERT_EQ(t.m.NbArcs, 2);
  ASSERT_EQ(t.m.Arcs[1].NumeroLigne, 900);
  // The ferry's time as read, before the reload adds its 15 minutes.
  const float temps = t.m.Arcs[2].Temps;
  t.m.Congestion = true;
  ASSERT_TRUE(RechargeGraphe(t.m));
  EXPECT_FLOAT_EQ(t.m.Arcs[1].Vitesse, static_cast<float>(t.m.Arcs[1].VitesseMax) * 0.81f);
  EXPECT_EQ(t.m.Arcs[2].Temps, temps + 15);
  EXPECT_TRUE(t.plateforme.Textes().empty());
}

}  // namespace
