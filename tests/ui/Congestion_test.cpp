// The congestion and time-loss items from the main window: "Débits
// &Horaires" enables the two congestion items, which write their files;
// the time losses and the connection times run from their items.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <filesystem>

#include "support/dossier_temporaire.h"
#include "support/fenetre_test.h"
#include "ui/VyrZek.h"

namespace fs = std::filesystem;

namespace {

TEST(CongestionQt, ItemsDuMenu) {
  TDossierTemporaire d;
  VyrZek f;
  TModele& m = f.Modele();
  ASSERT_TRUE(ChargeReseauEurope(m, d.Chemin(), "Temps"));
  m.Options.EditeurTexteExterne = "/bin/true";
  f.show();
  // The bundled network's trains carry their numbers where road arcs carry
  // their flows: none here but one motorway arc's.
  int32_t autoroute = 0;
  for (int32_t a = 1; a <= m.NbArcs; ++a) {
    m.Arcs[a].NumeroLigne = 0;
    if (autoroute == 0 && m.Arcs[a].Mode == 6 && m.Arcs[a].VitesseMax > 0) autoroute = a;
  }
  ASSERT_GT(autoroute, 0);
  m.Arcs[autoroute].NumeroLigne = 900;
  m.Menus.Active("menTempsDébit", true);
  const auto declenche = [&](const char* nom) {
    QAction* a = f.Action(nom);
    ASSERT_NE(a, nullptr) << nom;
    ASSERT_TRUE(a->isEnabled()) << nom;
    a->trigger();
    QApplication::processEvents();
  };
  float ferry = 0;
  int32_t arcFerry = 0;
  for (int32_t a = 1; a <= m.NbArcs && arcFerry == 0; ++a)
    if (m.Arcs[a].Mode == 2) arcFerry = a, ferry = m.Arcs[a].Temps;
  ASSERT_GT(arcFerry, 0);

  declenche("menDébitsHoraires");
  EXPECT_TRUE(m.Congestion);
  EXPECT_EQ(m.Arcs[arcFerry].Temps, ferry + 15);
  EXPECT_FLOAT_EQ(m.Arcs[autoroute].Vitesse, static_cast<float>(m.Arcs[autoroute].VitesseMax) * 0.81f);
  declenche("menCongLoc");
  EXPECT_TRUE(fs::exists(d / "ArcVal.dat"));
  declenche("menAfficheVitRéelle");
  declenche("mencongglob");
  EXPECT_TRUE(fs::exists(d / "NoeudVal.dat"));

  fs::remove(d / "NoeudVal.dat");
  declenche("menPerteTpsNod");
  EXPECT_TRUE(fs::exists(d / "NoeudVal.dat"));
  EXPECT_EQ(m.Arcs[arcFerry].Temps, ferry) << "the time losses end at the maximum-speed times";

  declenche("menConnexionsNodales");
  EXPECT_EQ(static_cast<int32_t>(m.CongestionRoutiere.NbConnexionsArcs.size()), m.NbArcs + 1);
}

}  // namespace
