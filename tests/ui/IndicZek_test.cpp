// The nodal indicators dialog from the menu: modal, its controls unfold as
// the core says, "Fichier" gives NoeudVal.dat opened in the editor, and the
// close box cancels.
#include "ui/IndicZek.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "model/chargement.h"
#include "model/modes.h"
#include "support/dossier_temporaire.h"
#include "support/fenetre_test.h"
#include "ui/VyrZek.h"

namespace {

// The members are built in order, so `m` refers to the model of an `f` that already exists, and
// the constructor loads the network into `d`'s folder.
struct TFenetreChargee {
  TDossierTemporaire d;
  VyrZek f;
  TModele& m = f.Modele();
  TFenetreChargee() {
    EXPECT_TRUE(ChargeReseauEurope(m, d.Chemin()));
    f.show();
  }
  // Finds the dialog by object name, so it is null until the window has made it.
  QDialog* Dialogue() { return f.findChild<QDialog*>(QStringLiteral("IndicZek")); }
  // Runs the menu item; `pendant` acts on the dialog while it is shown.
  void Lance(const std::function<void(QDialog*)>& pendant) {
    // Queued before the trigger, so it runs inside the modal dialog's own event loop, while the
    // dialog is shown.
    QTimer::singleShot(0, [this, pendant] {
      QDialog* dialogue = Dialogue();
      EXPECT_TRUE(dialogue->isVisible());
      EXPECT_TRUE(dialogue->isModal());
      pendant(dialogue);
    });
    f.Action("menCalculNodalité")->trigger();
    // Runs the work left in the queue after the dialog has returned.
    QApplication::processEvents();
  }
};

TEST(IndicZekQt, DegreCompteDuMenuAuFichierOuvert) {
  TFenetreChargee t;
  // An editor that notes the file it was given.
  const std::string editeur = t.d / "editeur.sh";
  const std::string note = t.d / "ouvert.txt";
  {
    std::ofstream s(editeur);
    // The script writes its first argument into `note`, so the test can read which path the editor
    // was started with.
    s << "#!/bin/sh\nprintf '%s' \"$1\" > '" << note << "'\n";
  }
  // owner_all lets the script run.
  std::filesystem::permissions(editeur, std::filesystem::perms::owner_all);
  t.m.Options.EditeurTexteExterne = editeur;

  t.Lance([](QDialog* dialogue) {
    EXPECT_EQ(dialogue->windowTitle(), QStringLiteral("Edition des indicateurs de nodalité"));
    // On the first showing only the cancel button is shown, and the options appear step by step as
    // each choice is clicked.
    EXPECT_FALSE(Controle<QWidget>(dialogue, "Contiguïté")->isVisible()) << "first showing";
    EXPECT_FALSE(Controle<QWidget>(dialogue, "Ok")->isVisible());
    EXPECT_TRUE(Controle<QWidget>(dialogue, "Annul")->isVisible());
    EXPECT_FALSE(Controle<QRadioButton>(dialogue, "Degré")->isChecked());
    Controle<QRadioButton>(dialogue, "Degré")->click();
    EXPECT_TRUE(Controle<QWidget>(dialogue, "Ordre2")->isVisible());
    Controle<QRadioButton>(dialogue, "Ordre1")->click();
    Controle<QRadioButton>(dialogue, "Booléenne")->click();
    EXPECT_TRUE(Controle<QWidget>(dialogue, "Multimodal")->isVisible());
    Controle<QRadioButton>(dialogue, "Unimodal")->click();
    EXPECT_TRUE(Controle<QComboBox>(dialogue, "ListeModesTransport")->isVisible());
    EXPECT_GT(Controle<QComboBox>(dialogue, "ListeModesTransport")->count(), 0);
    Controle<QRadioButton>(dialogue, "Multimodal")->click();
    // Choosing "Multimodal" hides the mode list again and clears "Unimodal".
    EXPECT_FALSE(Controle<QWidget>(dialogue, "ListeModesTransport")->isVisible());
    EXPECT_FALSE(Controle<QRadioButton>(dialogue, "Unimodal")->isChecked());
    Controle<QPushButton>(dialogue, "Ok")->click();
  });
  EXPECT_FALSE(t.Dialogue()->isVisible());
  const std::string fichier = t.d / "NoeudVal.dat";
  ASSERT_TRUE(std::filesystem::exists(fichier));
  EXPECT_EQ(t.m.CalculChemins.FichierResultat, fichier);
  {
    std::ifstream f(fichier);
    int lignes = 0;
    for (std::string l; std::getline(f, l);) ++lignes;
    EXPECT_EQ(lignes, t.m.NbNoeuds) << "one line per node";
  }
  // The editor runs apart from the test, so events are processed until its note appears, for at
  // most 10000 ms.
  QElapsedTimer attente;
  attente.start();
  while (!std::filesystem::exists(note) && attente.elapsed() < 10000) QApplication::processEvents();
  std::ifstream lu(note);
  std::string ouvert;
  std::getline(lu, ouvert);
  // The editor got the full path of NoeudVal.dat.
  EXPECT_EQ(ouvert, fichier);
}

TEST(IndicZekQt, LaCaseDeFermetureAnnuleEtLesChoixRestent) {
  TFenetreChargee t;
  // "true" stands for an editor, so a launch would do nothing.
  t.m.Options.EditeurTexteExterne = "true";
  t.Lance([](QDialog* dialogue) {
    Controle<QRadioButton>(dialogue, "IndConnex")->click();
    EXPECT_TRUE(Controle<QWidget>(dialogue, "Ok")->isVisible()) << "the general index shows Fichier at once";
    dialogue->close();
  });
  // Closing the window counts as cancelling: Annulation is set and no file is written.
  EXPECT_TRUE(t.m.Annulation);
  EXPECT_FALSE(std::filesystem::exists(t.d / "NoeudVal.dat"));
  t.Lance([](QDialog* dialogue) {
    // The dialog is reused, so the second showing keeps the choice made in the first.
    EXPECT_TRUE(Controle<QRadioButton>(dialogue, "IndConnex")->isChecked()) << "kept from the last showing";
    Controle<QPushButton>(dialogue, "Annul")->click();
  });
  EXPECT_FALSE(std::filesystem::exists(t.d / "NoeudVal.dat"));
}

}  // namespace
