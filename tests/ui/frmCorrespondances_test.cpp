// The connections window's wiring: the missions window's "Corresp." lists
// the stops of the train, a click on a stop the trains around it, and
// "Analyse" the directions at each stop.
#include "ui/frmCorrespondances.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "model/graphe.h"
#include "model/modes_noeuds.h"
#include "support/fenetre_europe.h"

namespace {

void Choisit(QComboBox* liste, int i) {
  liste->setCurrentIndex(i);
  emit liste->activated(i);
  QApplication::processEvents();
}

// Train 7 in "Bus 25", which the bundled network has none of, runs node
// 1 → 2 → 3 → 4 from 10:00, ten minutes a leg; train 24 reaches node 1 at
// 09:40, train 21 node 2 at 09:50, and train 22 leaves node 2 for node 6
// at 10:20.
void Trains(TModele& m) {
  const auto leg = [&m](int de, int vers, int16_t depart, int32_t train) {
    AjouteArc(m, "Arcs", m.Noeuds[de].Code, m.Noeuds[vers].Code, static_cast<int16_t>(de),
              static_cast<int16_t>(vers), 813, 30, 10, depart, static_cast<int16_t>(depart + 10), "1111111", train, 0,
              25, 0);
  };
  leg(1, 2, 600, 7);
  leg(2, 3, 610, 7);
  leg(3, 4, 620, 7);
  leg(5, 1, 570, 24);
  leg(5, 2, 580, 21);
  leg(2, 6, 620, 22);
  RecenseModesPresents(m);
}

TEST(frmCorrespondances, CorrespPuisUnArretPuisAnalyse) {
  TFenetreEurope t;
  Trains(t.m);
  QApplication::processEvents();
  t.f.Action("menModifieOD")->trigger();
  QApplication::processEvents();
  QDialog* editeur = t.f.findChild<QDialog*>(QStringLiteral("ModifArcs"));
  ASSERT_NE(editeur, nullptr);
  auto* modes = Controle<QComboBox>(editeur, "listeModes");
  Choisit(modes, modes->findText(QStringLiteral("Bus 25")));
  Choisit(Controle<QComboBox>(editeur, "listeOrigines"), 1);
  Choisit(Controle<QComboBox>(editeur, "listeDestinations"), 2);
  Controle<QPushButton>(editeur, "btnHoraires")->click();
  QApplication::processEvents();
  auto* horaires = t.f.findChild<QDialog*>(QStringLiteral("HorairesArcs"));
  ASSERT_NE(horaires, nullptr);
  Controle<QListWidget>(horaires, "ListeHoraires")->setCurrentRow(0);
  QApplication::processEvents();
  Controle<QPushButton>(horaires, "btnAfficheTrain")->click();
  QApplication::processEvents();
  auto* missions = t.f.findChild<QDialog*>(QStringLiteral("frmMissions"));
  ASSERT_NE(missions, nullptr);
  ASSERT_EQ(Controle<QListWidget>(missions, "ListeMissions")->count(), 3);

  Controle<QPushButton>(missions, "btnCorrespondances")->click();
  QApplication::processEvents();
  auto* fenetre = t.f.findChild<QDialog*>(QStringLiteral("frmCorrespondances"));
  ASSERT_NE(fenetre, nullptr);
  ASSERT_TRUE(fenetre->isVisible());
  EXPECT_FALSE(fenetre->isModal());
  auto* gares = Controle<QListWidget>(fenetre, "ListeGaresCorres");
  // Node 3 is left out: train 7 goes on at the minute it arrives.
  ASSERT_EQ(gares->count(), 3);

  emit gares->itemClicked(gares->item(1));
  QApplication::processEvents();
  auto* avant = Controle<QListWidget>(fenetre, "ListeCorresAvant");
  auto* apres = Controle<QListWidget>(fenetre, "ListeCorresAprès");
  ASSERT_EQ(avant->count(), 1);
  ASSERT_EQ(apres->count(), 1);
  EXPECT_TRUE(avant->item(0)->text().startsWith(QStringLiteral("00:20  000021  ")));
  EXPECT_TRUE(apres->item(0)->text().startsWith(QStringLiteral("00:10  000022  ")));
  EXPECT_TRUE(avant->isEnabled() && apres->isEnabled());
  EXPECT_EQ(Controle<QLabel>(fenetre, "StatusBarCorres")->text(), QStringLiteral("Mission n°:  7"));

  const QString premiere = gares->item(0)->text();
  Controle<QPushButton>(fenetre, "AnalyseCorresMission")->click();
  QApplication::processEvents();
  EXPECT_EQ(gares->item(0)->text(), premiere);
  EXPECT_TRUE(gares->item(1)->text().endsWith(QStringLiteral(" 1/0")));
  EXPECT_TRUE(gares->item(2)->text().endsWith(QStringLiteral(" 0/-1")));
  EXPECT_TRUE(t.f.findChild<QDialog*>(QStringLiteral("frmHorairesNoeuds"))->isVisible());
}

}  // namespace
