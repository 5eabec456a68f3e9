// The timetable paths dialog from the menu: a direction, a node, "Calculer",
// an indicator, and "Fichier..." writes NTM000.dat and hands it to the editor.
#include "ui/frmCheminsHoraires.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <fstream>

#include "platform/texte.h"
#include "support/dossier_temporaire.h"
#include "timetable_paths/dijkstra_horaire.h"
#include "support/fenetre_test.h"
#include "ui/VyrZek.h"

namespace fs = std::filesystem;

namespace {

TEST(frmCheminsHoraires, DuMenuAuFichier) {
  TDossierTemporaire d;
  VyrZek f;
  TModele& m = f.Modele();
  // Modes are set up before ChargeGraphe reads the bundled node and timetable link files. The work
  // folder is the temporary one, so nothing is written into the source tree.
  InitialiseModes(m);
  m.FichierNoeuds = std::string(VYR_SOURCE_DIR) + "/data/noeuds/n212rf.dat";
  m.FichierArcs = std::string(VYR_SOURCE_DIR) + "/data/arcs/rf212/horaires/a212rfh1.dat";
  m.RepertoireTravail = d.Chemin();
  m.Valuation = "Horaires";
  ASSERT_TRUE(ChargeGraphe(m));
  // The folder for node-valued results is the temporary one too, which is where NTM000.dat is
  // looked for further down.
  m.RepertoireNoeudVal = d.Chemin();
  // An editor that notes the file it was given.
  const std::string editeur = d / "editeur.sh";
  const std::string note = d / "ouvert.txt";
  {
    std::ofstream s(editeur);
    // The script writes its first argument with no newline, so the getline below reads back
    // exactly the path it was handed.
    s << "#!/bin/sh\nprintf '%s' \"$1\" > '" << note << "'\n";
  }
  // owner_all includes execute permission, which the script needs to run as the external editor.
  fs::permissions(editeur, fs::perms::owner_all);
  m.Options.EditeurTexteExterne = editeur;
  f.show();

  // The dialog already exists, hidden, before the menu command; the command only shows it.
  auto* dialogue = f.findChild<TfrmCheminsHoraires*>(QStringLiteral("frmCheminsHoraires"));
  ASSERT_NE(dialogue, nullptr);
  EXPECT_FALSE(dialogue->isVisible());
  f.Action("menCMHoraires")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(dialogue->isVisible());
  EXPECT_FALSE(dialogue->isModal());
  EXPECT_EQ(dialogue->windowTitle(), QStringLiteral("Chemins minimaux horaires"));
  // Opening the dialog turns on timetable node selection by mouse, and closing it with Command1
  // turns it off again.
  EXPECT_TRUE(m.Souris.SelectionNoeudsHoraires);

  auto* calcul = Controle<QPushButton>(dialogue, "btnCalcul");
  auto* liste = Controle<QComboBox>(dialogue, "ListeNoeuds");
  EXPECT_EQ(liste->count(), m.NbNoeuds + 1);
  EXPECT_EQ(liste->itemText(1).toStdString(), TexteFixe(m.Noeuds[1].Nom, 50)) << "the whole name";
  EXPECT_FALSE(Controle<QWidget>(dialogue, "cadAPartir")->isVisible());
  Controle<QRadioButton>(dialogue, "optAPartir")->click();
  EXPECT_TRUE(Controle<QWidget>(dialogue, "cadAPartir")->isVisible());
  EXPECT_EQ(Controle<QLabel>(dialogue, "EtiquetteHeure")->text(), QStringLiteral("A partir de :"));
  // Calculer stays off until a node is picked from the list.
  EXPECT_FALSE(calcul->isEnabled());
  // A node some service leaves after the reference time.
  int32_t noeud = 1;
  while (noeud < m.NbNoeuds && !ExisteDepartDuNoeud(m, noeud, 540)) ++noeud;
  // The search stops at NbNoeuds without testing that node inside the loop, so this assertion is
  // what catches a network with no node departing after 540.
  ASSERT_TRUE(ExisteDepartDuNoeud(m, noeud, 540));
  // activated is emitted directly, as a user's pick would emit it; the dialog's reaction is what
  // enables Calculer.
  emit liste->activated(noeud);
  EXPECT_TRUE(calcul->isEnabled());
  calcul->click();
  auto* indicateur = Controle<QRadioButton>(dialogue, "ValTMDépartNoeudSélec");
  ASSERT_TRUE(indicateur->isEnabled());
  auto* fichier = Controle<QPushButton>(dialogue, "btnFichier");
  // Fichier stays off until an indicator has been chosen after the calculation.
  EXPECT_FALSE(fichier->isEnabled());
  indicateur->click();
  EXPECT_TRUE(indicateur->isChecked());
  ASSERT_TRUE(fichier->isEnabled());
  fichier->click();
  const std::string resultat = d / "NTM000.dat";
  EXPECT_TRUE(fs::exists(resultat));
  QElapsedTimer attente;
  attente.start();
  while (!fs::exists(note) && attente.elapsed() < 10000) QApplication::processEvents();
  std::ifstream lu(note);
  std::string ouvert;
  std::getline(lu, ouvert);
  EXPECT_EQ(ouvert, resultat);

  Controle<QPushButton>(dialogue, "Command1")->click();
  EXPECT_FALSE(dialogue->isVisible());
  EXPECT_FALSE(m.Souris.SelectionNoeudsHoraires);
}

}  // namespace
