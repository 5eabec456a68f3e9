// "&Anamorphose" from the main window on the bundled network: the dialog
// lists the nodes, "&OK" moves them, redraws, tells the steps in panel 5,
// writes the report and hands it to the editor; "&Annuler" only hides.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "display/initialisation.h"
#include "relief/relief_test_support.h"
#include "platform/surface.h"
#include "support/dossier_temporaire.h"
#include "support/fenetre_test.h"
#include "ui/VyrZek.h"
#include "ui/frmAnamorphose.h"
#include "ui/image_surface.h"

namespace fs = std::filesystem;

namespace {

TEST(frmAnamorphoseQt, OKDeplaceLesNoeudsEtOuvreLeRapport) {
  TDossierTemporaire d;
  VyrZek f;
  TModele& m = f.Modele();
  f.show();
  InitialiseAffichage(m);
  ASSERT_TRUE(ChargeReseauEurope(m, d.Chemin()));
  FixeVitessesStandard(m);
  const std::string editeur = d / "editeur.sh";
  const std::string note = d / "ouvert.txt";
  {
    std::ofstream s(editeur);
    s << "#!/bin/sh\nprintf '%s' \"$1\" > '" << note << "'\n";
  }
  fs::permissions(editeur, fs::perms::owner_all);
  m.Options.EditeurTexteExterne = editeur;

  f.Action("menAnamorphose")->trigger();
  auto* dialogue = Controle<TfrmAnamorphose>(&f, "frmAnamorphose");
  ASSERT_NE(dialogue, nullptr);
  EXPECT_TRUE(dialogue->isVisible());
  EXPECT_FALSE(dialogue->isModal());
  EXPECT_EQ(dialogue->windowTitle().toStdString(), "Anamorphose");
  auto* liste = Controle<QComboBox>(dialogue, "ListeModifiable1");
  ASSERT_EQ(liste->count(), m.NbNoeuds + 1);
  EXPECT_EQ(liste->itemText(0).toStdString(), " ");
  EXPECT_EQ(liste->itemText(3).toStdString(), m.Editeurs.ListesNoeuds.Noms15[3]);

  Controle<QPushButton>(dialogue, "cmdAnnuler")->click();
  EXPECT_FALSE(dialogue->isVisible());
  EXPECT_EQ(m.Noeuds[3].X, m.NoeudsLus[3].X) << "Annuler moves nothing";

  f.Action("menAnamorphose")->trigger();
  liste->setCurrentIndex(3);
  m.Affichage.Ima->Efface(RGB(12, 34, 56));
  // Nodes that the start node cannot reach are told in a box: closed as
  // it comes, whenever the run lets events through.
  QTimer fermeBoites;
  QObject::connect(&fermeBoites, &QTimer::timeout, [] {
    if (QWidget* boite = QApplication::activeModalWidget()) boite->close();
  });
  fermeBoites.start(20);
  Controle<QPushButton>(dialogue, "cmdOK")->click();
  QApplication::processEvents();
  fermeBoites.stop();
  EXPECT_FALSE(dialogue->isVisible());
  const std::string debut = "Anamorphose en ";
  const std::string texte = f.Panneau(5)->text().toStdString();
  EXPECT_EQ(texte.rfind(debut, 0), 0u) << texte;
  EXPECT_NE(texte.find(" pas à partir de " + m.Editeurs.ListesNoeuds.Noms15[3].substr(0, 10)), std::string::npos)
      << texte;
  EXPECT_TRUE(m.GrapheAEnregistrer);
  bool bouge = false;
  for (int32_t i = 1; i <= m.NbNoeuds; ++i)
    bouge = bouge || m.Noeuds[i].X != m.NoeudsLus[i].X || m.Noeuds[i].Y != m.NoeudsLus[i].Y;
  EXPECT_TRUE(bouge);
  // The network was drawn again over the colour put there before.
  const QImage pixels = f.Ima()->grab().toImage();
  int dessines = 0;
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = 0; x < pixels.width(); ++x) dessines += pixels.pixelColor(x, y) != QColor(12, 34, 56);
  EXPECT_GT(dessines, 100);

  const std::string rapport = d / "nAAnam000.dat";
  ASSERT_TRUE(fs::exists(rapport));
  QElapsedTimer attente;
  attente.start();
  while (!fs::exists(note) && attente.elapsed() < 10000) QApplication::processEvents();
  std::ifstream lu(note);
  std::string ouvert;
  std::getline(lu, ouvert);
  EXPECT_EQ(ouvert, rapport);
}

}  // namespace
