// The circuity commands from the main window: the km straight-line gap on
// the bundled network writes NoeudVal.dat and calls the editor, and a
// following "&Une fois", after the time gap too, still computes distances.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <filesystem>
#include <fstream>

#include "model/chargement.h"
#include "model/modes.h"
#include "support/dossier_temporaire.h"
#include "support/fenetre_test.h"
#include "ui/VyrZek.h"

namespace fs = std::filesystem;

namespace {

TEST(CircuiteQt, VolOiseauKmPuisUneFois) {
  TDossierTemporaire d;
  VyrZek f;
  TModele& m = f.Modele();
  ASSERT_TRUE(ChargeReseauEurope(m, d.Chemin(), "Distance"));
  // An editor that notes the file it was given.
  const std::string editeur = d / "editeur.sh";
  const std::string note = d / "ouvert.txt";
  {
    std::ofstream s(editeur);
    s << "#!/bin/sh\nprintf '%s' \"$1\" > '" << note << "'\n";
  }
  fs::permissions(editeur, fs::perms::owner_all);
  m.Options.EditeurTexteExterne = editeur;
  f.show();

  f.Action("menLCK_LE")->trigger();
  QApplication::processEvents();
  const std::string fichier = d / "NoeudVal.dat";
  ASSERT_TRUE(fs::exists(fichier));
  {
    std::ifstream lu(fichier);
    int lignes = 0;
    for (std::string l; std::getline(lu, l);) ++lignes;
    EXPECT_EQ(lignes, m.NbNoeuds);
  }
  QElapsedTimer attente;
  attente.start();
  while (!fs::exists(note) && attente.elapsed() < 10000) QApplication::processEvents();
  std::ifstream lu(note);
  std::string ouvert;
  std::getline(lu, ouvert);
  EXPECT_EQ(ouvert, fichier);
  EXPECT_EQ(m.Valuation, "Distance");
  // The time gap runs under "Temps2Distance", a name no path command knows:
  // the valuation found is put back.
  f.Action("menLCT_LE")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(m.Valuation, "Distance");

  f.Action("menUneFois")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(m.CalculChemins.Calcul.Valuation, "Distance");
  ASSERT_GE(m.Chemins.CheMin.N(), 2u);
  EXPECT_GT(m.Chemins.CheMin(1, 2).Valeur, 0);
}

}  // namespace
