// The node timetable window's wiring: the node editor's timetable button
// lists the node's departures, "Correspond." its arrivals with their
// counts, and a double click opens the link.
#include "ui/frmHorairesNoeuds.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "model/graphe.h"
#include "model/modes_noeuds.h"
#include "support/fenetre_europe.h"

namespace {

// Two buses of "Bus 25", which the bundled network has none of, cross at
// node 1 in opposite directions at 09:30.
void DeuxTrains(TModele& m) {
  const auto leg = [&m](int de, int vers, int16_t depart, int32_t train) {
    AjouteArc(m, "Arcs", m.Noeuds[de].Code, m.Noeuds[vers].Code, static_cast<int16_t>(de),
              static_cast<int16_t>(vers), 813, 30, 30, depart, static_cast<int16_t>(depart + 30), "1111111", train, 0,
              25, 0);
  };
  leg(2, 1, 540, 11);
  leg(1, 3, 570, 11);
  leg(3, 1, 540, 12);
  leg(1, 2, 570, 12);
  RecenseModesPresents(m);
  // Runs are rebuilt by train number: at node 1 the two buses meet end to
  // start at the same minute.
  m.Options.chkHorairesIdTrains = 1;
  TListe& modes = m.Dialogues.ModifArcs.listeModes;
  for (std::size_t i = 0; i < modes.Elements.size(); ++i)
    if (modes.Elements[i] == "Bus 25") modes.Selection = static_cast<int>(i);
}

TEST(frmHorairesNoeuds, BoutonHorairesPuisCorrespondances) {
  TFenetreEurope t;
  DeuxTrains(t.m);
  t.f.Action("menModifieNoeuds")->trigger();
  QApplication::processEvents();
  QDialog* editeur = t.f.findChild<QDialog*>(QStringLiteral("ModifNoeuds"));
  ASSERT_NE(editeur, nullptr);
  auto* noeuds = Controle<QComboBox>(editeur, "ListeModifiable1");
  noeuds->setCurrentIndex(1);
  emit noeuds->activated(1);
  QApplication::processEvents();
  Controle<QPushButton>(editeur, "btnHoraires")->click();
  QApplication::processEvents();

  auto* fenetre = t.f.findChild<QDialog*>(QStringLiteral("frmHorairesNoeuds"));
  ASSERT_NE(fenetre, nullptr);
  ASSERT_TRUE(fenetre->isVisible());
  EXPECT_FALSE(fenetre->isModal());
  auto* departs = Controle<QListWidget>(fenetre, "ListeDéparts");
  ASSERT_EQ(departs->count(), 2);
  EXPECT_TRUE(departs->isVisible());
  EXPECT_TRUE(Controle<QLabel>(fenetre, "DépartDe")->text().endsWith(QStringLiteral("en Bus 25  (2 horaires)")));

  Controle<QPushButton>(fenetre, "btnAnalyseCorres")->click();
  QApplication::processEvents();
  EXPECT_TRUE(Controle<QRadioButton>(fenetre, "HArrivées")->isChecked());
  auto* arrivees = Controle<QListWidget>(fenetre, "ListeArrivées");
  ASSERT_TRUE(arrivees->isVisible());
  ASSERT_EQ(arrivees->count(), 2);
  // Each train comes from one direction and goes on in the other.
  EXPECT_TRUE(arrivees->item(0)->text().endsWith(QStringLiteral(") 0/0")));
  EXPECT_TRUE(arrivees->item(1)->text().endsWith(QStringLiteral(") 0/0")));
  EXPECT_TRUE(Controle<QLabel>(fenetre, "DépartDe")->text().endsWith(QStringLiteral("(2 horaires)(2 directions)")));

  // A double click opens the link of the line and puts this window away.
  emit arrivees->itemDoubleClicked(arrivees->item(0));
  QApplication::processEvents();
  auto* lien = t.f.findChild<QDialog*>(QStringLiteral("HorairesArcs"));
  ASSERT_NE(lien, nullptr);
  EXPECT_TRUE(lien->isVisible());
  EXPECT_EQ(Controle<QListWidget>(lien, "ListeHoraires")->currentRow(), 0);
  EXPECT_FALSE(fenetre->isVisible());
}

}  // namespace
