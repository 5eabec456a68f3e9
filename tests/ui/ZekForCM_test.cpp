// The results dialog's wiring: "&Une fois" shows it beside the window, its
// options and buttons go to the core, and its file is written.
#include "ui/ZekForCM.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "model/chargement.h"
#include "model/modes.h"
#include "support/dossier_temporaire.h"
#include "support/fenetre_test.h"
#include "ui/VyrZek.h"

namespace {

TEST(ZekForCM, UneFoisPuisUnIndicateurDonneSonFichier) {
  TDossierTemporaire d;
  VyrZek f;
  TModele& m = f.Modele();
  // An external editor named "true" runs and exits at once, so any step that opens the written
  // result file in the editor returns without blocking the test.
  m.Options.EditeurTexteExterne = "true";
  ASSERT_TRUE(ChargeReseauEurope(m, d.Chemin()));
  f.show();

  QWidget* dialogue = f.ZekForCM();
  ASSERT_NE(dialogue, nullptr);
  EXPECT_FALSE(dialogue->isVisible());
  // The item's action is triggered directly rather than through a click on a menu; processEvents
  // then lets the dialog's show take effect before its visibility is read.
  f.Action("menUneFois")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(dialogue->isVisible());
  // The dialog is not modal, so the main window's items stay usable while it is open, as the next
  // check on the matrix view item shows.
  EXPECT_FALSE(dialogue->isModal());
  EXPECT_TRUE(f.Action("menVisuMatChMin")->isEnabled());
  EXPECT_TRUE(Controle<QRadioButton>(dialogue, "Précarto")->isChecked());
  EXPECT_EQ(Controle<QComboBox>(dialogue, "ListeNoeudsFormatNoeudVal")->count(), 158);

  // Clicking an already checked radio button still shows its frame, so the frame's visibility
  // follows the click and not only a change of state.
  Controle<QRadioButton>(dialogue, "Précarto")->click();
  EXPECT_TRUE(Controle<QWidget>(dialogue, "TypeFormatPrécarto")->isVisible());
  Controle<QRadioButton>(dialogue, "NoeudVal")->click();
  Controle<QRadioButton>(dialogue, "Multipolaire")->click();
  EXPECT_TRUE(Controle<QWidget>(dialogue, "IndicsCheminsMultipolaires")->isVisible());
  Controle<QRadioButton>(dialogue, "SVMA")->click();
  EXPECT_TRUE(Controle<QWidget>(dialogue, "Pond")->isVisible());
  // NoeudVal stays checked after Multipolaire and SVMA are clicked, so these buttons belong to
  // groups other than NoeudVal's.
  EXPECT_TRUE(Controle<QRadioButton>(dialogue, "NoeudVal")->isChecked());
  // Ok writes the result file into the temporary folder under a name built from the chosen
  // options, and records its full path in the core's path-calculation state.
  Controle<QPushButton>(dialogue, "Ok")->click();
  EXPECT_TRUE(std::filesystem::exists(d / "NSVMA000.dat"));
  EXPECT_EQ(m.CalculChemins.FichierResultat, d / "NSVMA000.dat");
  EXPECT_TRUE(dialogue->isVisible()) << "Fichier leaves the dialog open";

  // Annuler hides the dialog and also clears the node-selection mode of the mouse.
  Controle<QPushButton>(dialogue, "Annuler")->click();
  EXPECT_FALSE(dialogue->isVisible());
  EXPECT_FALSE(m.Souris.SelectionNoeudsCM);
}

}  // namespace
