// The timetable items of the "Arcs" menu run from the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>

#include "support/fenetre_test.h"
#include "ui/VyrZek.h"

namespace {

TEST(Horaires, DeveloppementDepuisLeMenu) {
  VyrZek f;
  TModele& m = f.Modele();
  InitialiseModes(m);
  // A train of two legs A -> B -> C: one direct arc A -> C.
  for (int i = 1; i <= 3; ++i) {
    TNoeud n;
    n.Nom = "Gare" + std::to_string(i);
    n.Code = i;
    m.Noeuds.push_back(n);
  }
  m.NbNoeuds = 3;
  for (const auto& [de, vers, depart, arrivee] : {std::tuple{1, 2, 600, 620}, std::tuple{2, 3, 620, 650}}) {
    TArc a;
    a.dblCodeDe = de;
    a.dblCodeVers = vers;
    a.Mode = 4;
    a.HeureDepart = static_cast<int16_t>(depart);
    a.HeureArrivee = static_cast<int16_t>(arrivee);
    a.NumeroLigne = 77;
    m.Arcs.push_back(a);
  }
  m.NbArcs = 2;
  m.Menus.Active("menDéveloppmentHoraire", true);
  m.Menus.Active("menOptimisationHoraire", false);
  QApplication::processEvents();
  f.Action("menDéveloppmentHoraire")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(m.NbArcs, 3);
  EXPECT_EQ(f.Panneau(2)->text().toStdString(), "3 arcs ");
  EXPECT_TRUE(f.Action("menOptimisationHoraire")->isEnabled());
}

}  // namespace
