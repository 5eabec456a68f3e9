// The gravity commands' wiring: "&Paramétrage..." and "&Options..." show
// their modeless forms, which mirror the core both ways, and "&Démarrage"
// after a path run writes the files chosen in the options form.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "indicators/distances_parcourues.h"
#include "model/chargement.h"
#include "model/modes.h"
#include "support/dossier_temporaire.h"
#include "support/fenetre_test.h"
#include "ui/GvOp.h"
#include "ui/GvPa.h"
#include "ui/VyrZek.h"

namespace fs = std::filesystem;

namespace {

TEST(Gravite, ParametrageMontreLesBoitesEtOkLesPrend) {
  VyrZek f;
  TModele& m = f.Modele();
  m.Demarrage.Services.InitialiseOptionsGravitaires();
  f.show();
  QWidget* gvPa = f.GvPa();
  ASSERT_NE(gvPa, nullptr);
  EXPECT_FALSE(gvPa->isVisible());
  f.Action("menParamétrageGravit")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(gvPa->isVisible());
  EXPECT_FALSE(gvPa->isModal());
  // The integer field shows a leading blank.
  EXPECT_EQ(Controle<QLineEdit>(gvPa, "Texte1")->text(), QStringLiteral(" 1"));
  EXPECT_EQ(Controle<QLineEdit>(gvPa, "Texte8")->text(), QStringLiteral("2.1"));
  Controle<QLineEdit>(gvPa, "Texte3")->setText(QStringLiteral("1.5"));
  // OK reads Texte3 into ElasticiteDistance and hides the form.
  Controle<QPushButton>(gvPa, "Ok")->click();
  EXPECT_FALSE(gvPa->isVisible());
  EXPECT_EQ(m.Gravite.Parametres.ElasticiteDistance, 1.5f);
}

TEST(Gravite, OptionsPuisDemarrageEcritLesFichiers) {
  TDossierTemporaire d;
  fs::create_directories(d / "noeudval");
  fs::create_directories(d / "arcval");
  VyrZek f;
  TModele& m = f.Modele();
  InitialiseModes(m);
  // The bundled node and arc files are read from the source tree.
  m.FichierNoeuds = std::string(VYR_SOURCE_DIR) + "/data/noeuds/n157eu.dat";
  m.FichierArcs = std::string(VYR_SOURCE_DIR) + "/data/arcs/a157eu01.dat";
  m.RepertoireTravail = d.Chemin();
  m.RepertoireNoeudVal = d / "noeudval";
  m.RepertoireArcVal = d / "arcval";
  m.Options.EditeurTexteExterne = "true";
  m.Valuation = "Temps";
  m.Demarrage.Services.InitialiseOptionsGravitaires();
  ASSERT_TRUE(ChargeGraphe(m));
  f.show();
  // The path run has to come first: "&Démarrage" below works from its results.
  f.Action("menUneFois")->trigger();
  QApplication::processEvents();

  QWidget* gvOp = f.GvOp();
  f.Action("menOptionsGravit")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(gvOp->isVisible());
  EXPECT_EQ(Controle<QLineEdit>(gvOp, "TexteAuto")->text(), QStringLiteral("auto.dat"));
  // OuiAP stays disabled until OuiAuto is chosen.
  EXPECT_FALSE(Controle<QRadioButton>(gvOp, "OuiAP")->isEnabled());
  Controle<QRadioButton>(gvOp, "OuiAuto")->click();
  EXPECT_TRUE(Controle<QRadioButton>(gvOp, "OuiAuto")->isChecked());
  EXPECT_FALSE(Controle<QRadioButton>(gvOp, "NonAuto")->isChecked());
  EXPECT_TRUE(Controle<QRadioButton>(gvOp, "OuiAP")->isEnabled());
  Controle<QRadioButton>(gvOp, "Oui3AR")->click();
  Controle<QCheckBox>(gvOp, "Ecran3AR")->setChecked(true);
  // The check box is mirrored in the model at once.
  EXPECT_TRUE(m.Gravite.GvOp.Choisi("Ecran3AR"));
  // A name typed is taken when the box loses the focus.
  QLineEdit* nom = Controle<QLineEdit>(gvOp, "TexteAuto");
  nom->setText(QStringLiteral("flux.dat"));
  // setText alone leaves the model on the default file name.
  EXPECT_EQ(m.Gravite.Fichiers.Auto.Fichier, "auto.dat");
  QFocusEvent sortie(QEvent::FocusOut);
  QApplication::sendEvent(nom, &sortie);
  EXPECT_EQ(m.Gravite.Fichiers.Auto.Fichier, "flux.dat");
  Controle<QPushButton>(gvOp, "Command3D5")->click();
  EXPECT_FALSE(gvOp->isVisible());

  f.Action("menDémarrageGravit")->trigger();
  QApplication::processEvents();
  // The 3AR output goes to the arc-value folder. The auto output goes to the node-value folder
  // under the name typed. 3AA, never chosen, is not written.
  EXPECT_TRUE(fs::exists(d / "arcval/3AR.dat"));
  EXPECT_TRUE(fs::exists(d / "noeudval/flux.dat"));
  EXPECT_FALSE(fs::exists(d / "arcval/3AA.dat"));
  // A successful run enables the Distance and Affectation menus.
  EXPECT_TRUE(f.Action("menDistance")->isEnabled());
  EXPECT_TRUE(f.Action("menAffectation")->isEnabled());

  // The flows of that run feed the distances and the assignment.
  m.Demarrage.Services.InitialiseOptionsDistance();
  // Only the destination distances are chosen, so only DistDest.dat appears under noeudval/dist.
  ClicDistOp(m, "OuiDest");
  f.Action("menDémarrageDistance")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(fs::exists(d / "noeudval/dist/DistDest.dat"));
  EXPECT_FALSE(fs::exists(d / "noeudval/dist/DistOrig.dat"));
  f.Action("menDémarrage")->trigger();
  QApplication::processEvents();
  // The assignment start fills an OD flow matrix with one row per node.
  EXPECT_EQ(m.CalculChemins.MatFluxOD.N(), static_cast<std::size_t>(m.NbNoeuds));
  f.Action("menEdition")->trigger();
  QApplication::processEvents();
  // "&Edition" writes the flows to AFlux000.dat in the working folder, and it must not be empty.
  EXPECT_GT(fs::file_size(d / "AFlux000.dat"), 0u);
}

}  // namespace
