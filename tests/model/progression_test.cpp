/*
 * Tests the two progress displays against the test platform, which records each bar update, each
 * panel 5 text and each calculation-window repaint. AfficheProgression treats a current value of 0
 * or 1 as the start and total minus one or total as the end, and sets the bar in between.
 * AfficheTempsDeCalcul shows a window with percentage, elapsed time and estimated duration from a
 * replaceable clock. It repaints one update in ten, counting across runs.
 */
#include "model/progression.h"

#include <gtest/gtest.h>

#include "support/modele_test.h"

namespace {

TEST(AfficheProgression, BarreEtPanneau5) {
  struct Cas {
    double total, courant;
    bool visible;
    int valeur;          // -1: value left as it was
    const char* panneau;  // nullptr: panel 5 untouched
    const char* raison;
  };
  // With 2 of 3 the value is 66, the whole part of 66.67; at current equal to total the bar is
  // hidden and its value left alone.
  const Cas cas[] = {
      {100, 0, true, 0, "Lecture", "start: bar at 0, the message"},
      {100, 1, true, 0, "Lecture", "start with 1 as well"},
      {100, 50, true, 50, nullptr, "running"},
      {3, 2, false, 66, "", "the last but one hides the bar and still sets it"},
      {100, 99, false, 99, "", "the last but one"},
      {100, 100, false, -1, "", "the last call"},
      {1, 0, true, 0, "Lecture", "one item: start"},
      {1, 1, false, -1, "", "one item: the last call ends the run"},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    // Each case gets a fresh model, so the recorded bar and panel hold only this call.
    AfficheProgression(t.m, c.total, c.courant, "Lecture");
    ASSERT_EQ(t.plateforme.barre.size(), 1u) << c.raison;
    EXPECT_EQ(t.plateforme.barre[0].first, c.visible) << c.raison;
    EXPECT_EQ(t.plateforme.barre[0].second, c.valeur) << c.raison;
    if (c.panneau) {
      ASSERT_EQ(t.plateforme.historiquePanneau5.size(), 1u) << c.raison;
      EXPECT_EQ(t.plateforme.historiquePanneau5[0], c.panneau) << c.raison;
    } else {
      EXPECT_TRUE(t.plateforme.historiquePanneau5.empty()) << c.raison;
    }
  }
}

TEST(AfficheTempsDeCalcul, MontreEtCacheSansDessinerDeBarre) {
  TModeleTest t;
  // The first call, at 0, returns 1 and the last, at 40, returns 40; hiding the window adds no
  // repaint.
  EXPECT_EQ(AfficheTempsDeCalcul(t.m, 40, 0, "Floyd"), 1);
  EXPECT_TRUE(t.plateforme.fenetreCalculVisible);
  ASSERT_EQ(t.plateforme.fenetresCalcul.size(), 1u);
  EXPECT_EQ(t.plateforme.fenetresCalcul[0].etiquette, "Floyd");
  EXPECT_EQ(t.plateforme.fenetresCalcul[0].pourcentage, 0);
  EXPECT_EQ(AfficheTempsDeCalcul(t.m, 40, 40, "Floyd"), 40);
  EXPECT_FALSE(t.plateforme.fenetreCalculVisible);
  EXPECT_EQ(t.plateforme.fenetresCalcul.size(), 1u);
  // A run of one item is over at its last call too.
  AfficheTempsDeCalcul(t.m, 1, 0, "Un");
  EXPECT_TRUE(t.plateforme.fenetreCalculVisible);
  AfficheTempsDeCalcul(t.m, 1, 1, "Un");
  EXPECT_FALSE(t.plateforme.fenetreCalculVisible);
}

TEST(AfficheTempsDeCalcul, PourcentageTempsEcouleEtDureeEstimee) {
  TModeleTest t;
  double maintenant = 5000;
  // The clock is replaced so that elapsed times are exact.
  t.m.Progression.Horloge = [&] { return maintenant; };
  AfficheTempsDeCalcul(t.m, 200, 1, "Chemins minimaux");
  maintenant += 30;
  AfficheTempsDeCalcul(t.m, 200, 50, "Chemins minimaux");
  const auto& f = t.m.Progression.Fenetre;
  EXPECT_EQ(f.texte1, " 25 %");
  EXPECT_EQ(f.tempsEcoule, "00:00:30");
  // 30 s for 25 % gives an estimated total of 30 / 0.25 = 120 s.
  EXPECT_EQ(f.dureeEstimee, "00:02:00");
  EXPECT_EQ(f.pourcentage, 25);
  EXPECT_EQ(f.etiquette, "Chemins minimaux");
  // Elapsed time counts from the call at 1: 30 + 3600 + 300 + 7 - 30 = 3907 s, shown as 01:05:07.
  // A call at 2 of another total does not restart the clock.
  maintenant += 3600 + 60 * 5 + 7 - 30;
  AfficheTempsDeCalcul(t.m, 3, 2, "x");
  EXPECT_EQ(f.texte1, " 66 %") << "the whole part of the percentage";
  EXPECT_EQ(f.tempsEcoule, "01:05:07");
}

TEST(AfficheTempsDeCalcul, RepeintUneMiseAJourSurDixMemeDUnCalculALAutre) {
  TModeleTest t;
  AfficheTempsDeCalcul(t.m, 100, 0, "a");
  for (int i = 2; i <= 26; ++i) AfficheTempsDeCalcul(t.m, 100, i, "a");
  // The start, then the 10th and 20th updates.
  ASSERT_EQ(t.plateforme.fenetresCalcul.size(), 3u);
  // i = 2 to 26 makes 25 updates; the 10th and 20th are i = 11 and i = 21.
  EXPECT_EQ(t.plateforme.fenetresCalcul[1].pourcentage, 11);
  EXPECT_EQ(t.plateforme.fenetresCalcul[2].pourcentage, 21);
  AfficheTempsDeCalcul(t.m, 100, 100, "a");
  // The count goes on: 5 updates already made, the 5th of the next run repaints.
  AfficheTempsDeCalcul(t.m, 100, 1, "b");
  for (int i = 2; i <= 6; ++i) AfficheTempsDeCalcul(t.m, 100, i, "b");
  // The start of run b repaints too, as entry 3, and entry 4 is b's 5th update, at i = 6.
  ASSERT_EQ(t.plateforme.fenetresCalcul.size(), 5u);
  EXPECT_EQ(t.plateforme.fenetresCalcul[4].pourcentage, 6);
  EXPECT_EQ(t.plateforme.fenetresCalcul[4].etiquette, "b");
}

}  // namespace
