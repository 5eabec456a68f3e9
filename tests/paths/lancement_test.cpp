/*
 * Checks LanceCalculCheminsMinimaux, which picks a shortest-path run from the model's Valuation,
 * GrapheOriente and AdaptationPL and reports its steps as captions in the test platform's progress
 * window. LitHeureDepart and CalculeSommeCheminsMinimaux are checked here too. Each test builds a
 * network with AjouteNoeuds and Arc and calls PrepareMatriceArcsMinimaux before launching. It then
 * inspects the captions, messages, prompts or resulting CheMin entries. Answers queued in
 * reponsesInputBox are returned to the prompts in order, with nullopt meaning Cancel.
 */
#include "paths/lancement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "paths/arcs_minimaux.h"
#include "paths/reseau_chemins.h"
#include "support/modele_test.h"

namespace {

// The captions of the progress window, in order, without repeats.
std::vector<std::string> Etapes(const TPlateformeTest& p) {
  // Only consecutive repeats are dropped, so a caption that comes back after another one is listed
  // twice.
  std::vector<std::string> e;
  for (const auto& f : p.fenetresCalcul)
    if (e.empty() || e.back() != f.etiquette) e.push_back(f.etiquette);
  return e;
}

//  1 --10-- 2 --20-- 3, and a ferry 3 -- 4 of 50 minutes.
void Reseau(TModeleTest& t, bool ferry) {
  AjouteNoeuds(t.m, 4);
  Arc(t.m, 1, 2, kRoute, 12, 10);
  Arc(t.m, 2, 3, kRoute, 30, 20);
  if (ferry) Arc(t.m, 3, 4, kFerry, 40, 50);
}

// With lorries adjusted under Temps, a ferry switches to an iterated run that reports through a
// message beginning "Il y a eu " instead of captions, whatever the orientation. Under Distance the
// same network runs the plain oriented Floyd. Temps2Distance is refused and shows nothing.
TEST(LanceCalculCheminsMinimaux, RouteSelonValuationOrientationEtPoidsLourds) {
  struct {
    std::string valuation;
    bool oriente, pl, ferry;
    std::vector<std::string> etapes;
    std::string message;  // "" when none
    const char* raison;
  } cas[] = {
      {"Temps", true, false, false, {"Calcul Floyd orienté..."}, "", "oriented plain Floyd"},
      {"Temps", false, false, false, {"Calcul Floyd non orienté..."}, "", "non-oriented plain Floyd"},
      {"Temps", true, true, false, {"Calcul Floyd orienté PL..."}, "", "oriented, lorries, no ferry"},
      {"Temps", false, true, false, {"Calcul Floyd non orienté..."}, "", "non-oriented then the rest rule"},
      {"Temps", true, true, true, {}, "Il y a eu ", "a ferry adjusted: the iterated run"},
      {"Temps", false, true, true, {}, "Il y a eu ", "iterated whatever the orientation"},
      {"Distance", true, true, true, {"Calcul Floyd orienté..."}, "", "no ferry by distance; the lorry Floyd runs plain"},
      {"Distance", false, false, true, {"Calcul Floyd non orienté..."}, "", "distance, non-oriented"},
      {"Distance2Temps", true, false, false, {"Floyd circuité orienté..."}, "", "two values, oriented"},
      {"Distance2Temps", false, false, false, {"Floyd circuité non orienté..."}, "", "two values, non-oriented"},
      {"Temps2Distance", false, false, false, {}, "", "a pair an indicator left: nothing"},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    Reseau(t, c.ferry);
    t.m.Valuation = c.valuation;
    t.m.GrapheOriente = c.oriente;
    t.m.AdaptationPL = c.pl;
    PrepareMatriceArcsMinimaux(t.m);
    // Windows opened while preparing the matrix are cleared so that only the launcher's captions
    // are compared.
    t.plateforme.fenetresCalcul.clear();
    const bool fait = LanceCalculCheminsMinimaux(t.m);
    EXPECT_EQ(fait, c.valuation != "Temps2Distance") << c.raison;
    std::vector<std::string> etapes = Etapes(t.plateforme);
    if (c.message.empty()) {
      EXPECT_EQ(etapes, c.etapes) << c.raison;
      EXPECT_TRUE(t.plateforme.messages.empty()) << c.raison;
    } else {
      ASSERT_EQ(t.plateforme.messages.size(), 1u) << c.raison;
      // rfind at position 0 returning 0 means the text starts with the expected prefix.
      EXPECT_EQ(t.plateforme.messages[0].texte.rfind(c.message, 0), 0u) << c.raison;
    }
    // The node-selection mode is switched on in every case, even the one that ran nothing.
    EXPECT_TRUE(t.m.Souris.SelectionNoeudsCM) << c.raison;
  }
}

// Editing is ended with state Rien before the node lists are refilled, in that order, even for
// JoursEtHeures, which computes no path.
TEST(LanceCalculCheminsMinimaux, FinitLEditionEtRemplitLesListesDeNoeuds) {
  for (const char* valuation : {"Temps", "JoursEtHeures"}) {
    TModeleTest t;
    Reseau(t, false);
    t.m.Valuation = valuation;
    PrepareMatriceArcsMinimaux(t.m);
    std::vector<std::string> appels;
    t.m.ServicesChargement.ChangeEtatEdition = [&](const std::string& etat) { appels.push_back("Edition " + etat); };
    t.m.ServicesChargement.RemplitListesNoeuds = [&] { appels.push_back("Listes"); };
    LanceCalculCheminsMinimaux(t.m);
    EXPECT_EQ(appels, (std::vector<std::string>{"Edition Rien", "Listes"})) << valuation;
    EXPECT_TRUE(t.m.Souris.SelectionNoeudsCM) << valuation;
  }
}

TEST(LanceCalculCheminsMinimaux, PoidsLourdsNonOrienteAppliqueLaRegleDeRepos) {
  // One road of 300 minutes: over the 270 of a driving block, a break of 45.
  TModeleTest t;
  AjouteNoeuds(t.m, 2);
  Arc(t.m, 1, 2, kRoute, 300, 300);
  t.m.AdaptationPL = true;
  PrepareMatriceArcsMinimaux(t.m);
  ASSERT_TRUE(LanceCalculCheminsMinimaux(t.m));
  // 300 + 45 = 345 shows the break added once to the single arc.
  EXPECT_EQ(t.m.Chemins.CheMin(1, 2).Valeur, 345);
  // A depth of 0 means every hourglass raised during the run was lowered again.
  EXPECT_EQ(t.plateforme.profondeurSablier, 0);
}

TEST(LanceCalculCheminsMinimaux, Distance2TempsGardeLeTempsDuPlusCourtEnLongueur) {
  //  1 -- 2 -- 3 short (12 + 30 km) but slow (60 + 60 min); 1 -- 3 long
  //  (50 km) but fast (30 min). By length 1 -> 3 goes through 2.
  TModeleTest t;
  AjouteNoeuds(t.m, 3);
  Arc(t.m, 1, 2, kRoute, 12, 60);
  Arc(t.m, 2, 3, kRoute, 30, 60);
  Arc(t.m, 1, 3, kRoute, 50, 30);
  t.m.Valuation = "Distance2Temps";
  PrepareMatriceArcsMinimaux(t.m);
  ASSERT_TRUE(LanceCalculCheminsMinimaux(t.m));
  const auto& c = t.m.Chemins.CheMin;
  // Length picks 1 → 2 → 3 (42 km against 50), and CheMin keeps that route's time, 60 + 60 = 120,
  // not the 30 of the direct arc. The entry is the same both ways and the diagonal holds 1.
  EXPECT_EQ(c(1, 3).Valeur, 120);
  EXPECT_EQ(c(3, 1).Valeur, 120);
  EXPECT_EQ(c(1, 2).Valeur, 60);
  EXPECT_EQ(c(2, 2).Valeur, 1);
  EXPECT_EQ(t.m.CalculChemins.Calcul.Valuation, "Distance2Temps");
}

// Horaires goes through the LanceCheminsMinimauxHoraires service. Without one the launcher returns
// false; with one it calls it once, succeeds and records the valuation.
TEST(LanceCalculCheminsMinimaux, HorairesPasseParLeCalculHoraire) {
  TModeleTest t;
  Reseau(t, false);
  t.m.Valuation = "Horaires";
  EXPECT_FALSE(LanceCalculCheminsMinimaux(t.m)) << "nothing plugged in: no run stands";
  int appels = 0;
  t.m.CalculChemins.Services.LanceCheminsMinimauxHoraires = [&](TModele&) { return ++appels > 0; };
  EXPECT_TRUE(LanceCalculCheminsMinimaux(t.m));
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(t.m.CalculChemins.Calcul.Valuation, "Horaires");
}

// JoursEtHeures asks for a departure hour, then a day, and returns false without computing. An
// hour is stored as typed hhmm, and each refused answer shows one error and asks again. Cancel on
// the hour leaves HeureReference at 1715 and skips the day. In the fourth case the empty string,
// abc, 40000, 2360 and 2400 are the five refusals before 0800 is kept.
TEST(LanceCalculCheminsMinimaux, JoursEtHeuresDemandeHeureEtJourSansCalculer) {
  struct {
    std::vector<std::optional<std::string>> reponses;
    int16_t attendue;
    int erreurs;        // refusals shown
    bool jourDemande;
    const char* raison;
  } cas[] = {
      {{"0920", "lundi"}, 920, 0, true, "hhmm kept as typed, unconverted"},
      {{" 0920 ", std::nullopt}, 920, 0, true, "blanks around; Cancel on the day is harmless"},
      {{std::nullopt}, 1715, 0, false, "Cancel: nothing changes and no day is asked"},
      {{"", "abc", "40000", "2360", "2400", "0800", "mardi"}, 800, 5, true, "asked again until a clock time"},
      {{"9h20", std::nullopt}, 1715, 1, false, "Cancel after a refusal stops there"},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    Reseau(t, false);
    t.m.Valuation = "JoursEtHeures";
    t.m.HeureReference = 1715;
    PrepareMatriceArcsMinimaux(t.m);
    for (const auto& r : c.reponses) t.plateforme.reponsesInputBox.push_back(r);
    t.plateforme.fenetresCalcul.clear();
    EXPECT_FALSE(LanceCalculCheminsMinimaux(t.m)) << c.raison;
    EXPECT_EQ(t.m.HeureReference, c.attendue) << c.raison;
    EXPECT_EQ(static_cast<int>(t.plateforme.messages.size()), c.erreurs) << c.raison;
    for (const auto& msg : t.plateforme.messages) {
      EXPECT_EQ(msg.texte, "L'heure de départ s'écrit en heures-minutes, de 0000 à 2359 (ex: 0920 pour 9 h. 20 min.).");
      EXPECT_EQ(msg.titre, "Départ");
    }
    ASSERT_FALSE(t.plateforme.invites.empty());
    EXPECT_EQ(t.plateforme.invites[0], "Entrez votre heure de départ en heures-minutes (ex: 0920 pour 9 h. 20 min.)");
    EXPECT_EQ(t.plateforme.invites.back() == "Entrez votre jour de départ (ex: lundi)", c.jourDemande) << c.raison;
    EXPECT_TRUE(t.plateforme.fenetresCalcul.empty()) << "no path is computed";
  }
}

// Accepted values run from 0 to 2359 and a missing leading zero is fine. 32768 (past int16_t), a
// sign, a dot, an inner space, blanks alone and the empty string are refused.
TEST(LitHeureDepart, HeuresMinutes) {
  struct {
    const char* texte;
    std::optional<int16_t> attendu;
  } cas[] = {{"0920", 920}, {"920", 920}, {"0", 0}, {"2359", 2359}, {"2360", std::nullopt},
             {"2400", std::nullopt}, {"32768", std::nullopt}, {"-100", std::nullopt}, {"", std::nullopt},
             {"   ", std::nullopt}, {"9.20", std::nullopt}, {"09 20", std::nullopt}};
  for (const auto& c : cas) EXPECT_EQ(LitHeureDepart(c.texte), c.attendu) << c.texte;
}

TEST(CalculeSommeCheminsMinimaux, ZeroQuandUnePaireEstInaccessible) {
  TModeleTest t;
  AjouteNoeuds(t.m, 3);
  Arc(t.m, 1, 2, kRoute, 1, 10);
  Arc(t.m, 2, 3, kRoute, 1, 20);
  t.m.Valuation = "Temps";
  PrepareMatriceArcsMinimaux(t.m);
  ASSERT_TRUE(LanceCalculCheminsMinimaux(t.m));
  CalculeSommeCheminsMinimaux(t.m);
  // The ordered pairs of the chain give 10, 20 and 30 each way, so 2 × 60 = 120.
  EXPECT_EQ(t.m.CalculChemins.SommeCheminsMinimaux, 2 * (10 + 20 + 30));

  AjouteNoeud(t.m, "Isolé", 40, 0, 0, 0, 0);
  PrepareMatriceArcsMinimaux(t.m);
  ASSERT_TRUE(LanceCalculCheminsMinimaux(t.m));
  CalculeSommeCheminsMinimaux(t.m);
  // The isolated node leaves some pairs unreachable, and the whole sum then drops to 0 rather than
  // counting them.
  EXPECT_EQ(t.m.CalculChemins.SommeCheminsMinimaux, 0);
}

TEST(CalculeSommeCheminsMinimaux, TotalEnDoublePrecision) {
  // A chain of 45 nodes 719.37 minutes apart: the total, 2.2e7, is past the
  // 2^24 where single precision still counts units.
  TModeleTest t;
  // The ordered pairs of a 45-node chain span 2 × 15180 arc steps, about 2.18e7 minutes at 719.37
  // each.
  const int n = 45;
  AjouteNoeuds(t.m, n);
  for (int i = 1; i < n; ++i) Arc(t.m, i, i + 1, kRoute, 1, 719.37);
  PrepareMatriceArcsMinimaux(t.m);
  ASSERT_TRUE(LanceCalculCheminsMinimaux(t.m));
  CalculeSommeCheminsMinimaux(t.m);
  // The total is redone in long double as the reference and in float to show that single precision
  // drifts on this fixture.
  long double exacte = 0;
  float simple = 0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      exacte += t.m.Chemins.CheMin(i, j).Valeur;
      simple += static_cast<float>(t.m.Chemins.CheMin(i, j).Valeur);
    }
  EXPECT_NEAR(t.m.CalculChemins.SommeCheminsMinimaux, static_cast<double>(exacte), 1e-6);
  EXPECT_GT(std::fabs(static_cast<double>(simple) - static_cast<double>(exacte)), 1.0)
      << "the fixture must be one a single-precision total gets wrong";
}

}  // namespace
