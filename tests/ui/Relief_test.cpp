// The relief menu from the main window, offscreen: the relief options and
// the costs dialog.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "display/initialisation.h"
#include "display/vue.h"
#include "relief/relief_test_support.h"
#include "support/dossier_temporaire.h"
#include "support/fenetre_test.h"
#include "ui/Couts.h"
#include "ui/VyrZek.h"
#include "ui/image_surface.h"

namespace {

// The window shown on the bundled network, with the standard mode speeds.
bool OuvreEurope(VyrZek& f, const TDossierTemporaire& travail) {
  f.show();
  TModele& m = f.Modele();
  InitialiseAffichage(m);
  // Returns false if the network fails to load, and the speeds are set only once it has loaded.
  if (!ChargeReseauEurope(m, travail.Chemin())) return false;
  FixeVitessesStandard(m);
  return true;
}

}  // namespace

TEST(ReliefFenetre, OptionsDuReliefAccepteesEcriventLaPrevisionEtRedessinent) {
  VyrZek f;
  TDossierTemporaire travail;
  TModele& m = f.Modele();
  ASSERT_TRUE(OuvreEurope(f, travail));
  // The zoom is kept so that the redraw can be seen to change it.
  const float coeff = m.Affichage.CoeffZoom;
  bool vu = false;
  // Queued before the trigger, so it runs in the options dialog's modal loop. If no modal dialog
  // opens, it does not run before the check of `vu`, and the test fails.
  QTimer::singleShot(0, [&] {
    auto* d = QApplication::activeModalWidget();
    ASSERT_NE(d, nullptr);
    vu = true;
    EXPECT_EQ(Controle<QTabWidget>(d, "Onglet")->currentIndex(), 2) << "opens on \"Relief\"";
    auto* tgv = Controle<QCheckBox>(d, "chkRTGV");
    // Each box is clicked only if needed, so whatever its first state, TGV ends off and motorway
    // on.
    if (tgv->isChecked()) tgv->click();
    auto* autoroute = Controle<QCheckBox>(d, "chkRAutoroute");
    if (!autoroute->isChecked()) autoroute->click();
    Controle<QPushButton>(d, "btnOK")->click();
  });
  f.Action("menOptionsRelief")->trigger();
  ASSERT_TRUE(vu);
  // With only the motorway ticked, the reference speed becomes that mode's speed.
  EXPECT_EQ(m.VitesseReference, m.ModeAutoRoute110VI().Vitesse);
  // rfind from position 0 tests that the panel text starts with this phrase.
  EXPECT_EQ(f.Panneau(5)->text().toStdString().rfind("L'ancienne vitesse maximale :", 0), 0u)
      << f.Panneau(5)->text().toStdString();
  EXPECT_NE(m.Affichage.CoeffZoom, coeff) << "the view follows the new reference speed";
}

TEST(ReliefFenetre, CoutOuvreLeDialogueQuitterFermeLesDeux) {
  VyrZek f;
  f.show();
  TModele& m = f.Modele();
  InitialiseAffichage(m);
  // The costs item stays off until the valuation item has opened the dialog once.
  ASSERT_FALSE(f.Action("menCoûts")->isEnabled());
  f.Action("menValuationCoût")->trigger();
  auto* couts = Controle<TCouts>(&f, "Coûts");
  ASSERT_NE(couts, nullptr);
  EXPECT_TRUE(couts->isVisible());
  EXPECT_TRUE(f.Action("menCoûts")->isEnabled());
  EXPECT_TRUE(f.Action("menValuationCoût")->isChecked());
  // The dialog shows and returns without blocking, so the test can work its controls at once.
  EXPECT_EQ(Controle<QComboBox>(couts, "Combo3")->currentText().toStdString(), "200");
  Controle<QRadioButton>(couts, "Option3D11")->click();
  Controle<QPushButton>(couts, "btnQuitter")->click();
  Controle<QPushButton>(couts, "btnCoutsKm")->click();
  auto* km = Controle<QDialog>(&f, "CoûtsKilométriques");
  ASSERT_NE(km, nullptr);
  EXPECT_TRUE(km->isVisible());
  EXPECT_EQ(Controle<QLineEdit>(km, "Texte3")->text().toStdString(),
            m.Relief.Couts.Texte[3]);
  // Quitting the costs dialog also hides the per-km dialog it opened.
  Controle<QPushButton>(couts, "btnQuitter")->click();
  EXPECT_FALSE(couts->isVisible());
  EXPECT_FALSE(km->isVisible());
  f.Action("menCoûts")->trigger();
  // Reopening from the menu shows the same dialog object, with its radio choice kept.
  EXPECT_TRUE(Controle<QRadioButton>(couts, "Option3D11")->isChecked()) << "the dialog keeps its choices";
}

TEST(ReliefFenetre, TraceLeReliefMontreLesTeintesDeLaPalette) {
  VyrZek f;
  TDossierTemporaire travail;
  TModele& m = f.Modele();
  ASSERT_TRUE(OuvreEurope(f, travail));
  // Answers the brightening box opened by "menCouleur": it offers 5, and 1 becomes the relief
  // palette.
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle().toStdString(), "Eclaircissement de la couleur");
    EXPECT_EQ(d->textValue().toStdString(), "5");
    d->setTextValue(QStringLiteral("1"));
    d->accept();
  });
  f.Action("menCouleur")->trigger();
  ASSERT_EQ(m.Affichage.PaletteRelief, 1);
  m.Affichage.AngleVertical = 0.6;
  // The nodes are projected again after the angle change, before the redraw and the relief trace.
  ProjetteNoeuds(m);
  f.Action("menRedessine")->trigger();
  f.Action("menTraceRelief")->trigger();
  QApplication::processEvents();
  // Whichever drawing surface is visible is grabbed.
  TImageSurface* image = f.Ima()->isVisible() ? f.Ima() : f.ImaVec();
  const QImage pixels = image->grab().toImage();
  // The dark greens of palette 1, one per shading class.
  const QColor verts[] = {{79, 119, 53},   {96, 145, 65},   {102, 153, 69},  {119, 179, 80},  {124, 187, 84},
                          {153, 230, 103}, {170, 255, 115}, {176, 255, 119}, {204, 255, 138}, {198, 255, 150}};
  // Counts pixels that exactly match one of the greens. More than 100 shows the relief was drawn
  // with palette 1.
  int teintes = 0;
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = 0; x < pixels.width(); ++x)
      teintes += std::find(std::begin(verts), std::end(verts), pixels.pixelColor(x, y)) != std::end(verts);
  EXPECT_GT(teintes, 100);
  EXPECT_NE(f.Panneau(5)->text().toStdString().find("Nouvelle surface totale du relief : "), std::string::npos);
}
