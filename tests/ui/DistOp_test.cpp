// "&Options..." under "&Distance" shows the modeless options form, which
// mirrors the core both ways.
#include "ui/DistOp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "model/modele.h"
#include "support/fenetre_test.h"
#include "ui/VyrZek.h"

namespace {

TEST(DistOpFenetre, OptionsMontreLaFormeEtOkActiveLeDemarrage) {
  VyrZek f;
  TModele& m = f.Modele();
  m.RepertoireNoeudVal = "/tmp/noeudval";
  m.Demarrage.Services.InitialiseOptionsDistance();
  f.show();
  auto* d = f.findChild<TDistOp*>(QStringLiteral("DistOp"));
  ASSERT_NE(d, nullptr);
  // The form exists from the start but stays hidden until its menu item is triggered.
  EXPECT_FALSE(d->isVisible());
  f.Action("menOptionsDistance")->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(d->isVisible());
  EXPECT_FALSE(d->isModal());
  EXPECT_EQ(d->windowTitle().toStdString(), "Options du modèle Distance");
  EXPECT_EQ(Controle<QLineEdit>(d, "TexteOrig")->text(), QStringLiteral("DistOrig.dat"));
  EXPECT_EQ(Controle<QLineEdit>(d, "TexteDest")->text(), QStringLiteral("DistDest.dat"));
  EXPECT_TRUE(Controle<QRadioButton>(d, "NonDest")->isChecked());
  // Distot stays disabled while NonDest is chosen.
  EXPECT_FALSE(Controle<QCheckBox>(d, "Distot")->isEnabled());

  // A click writes to the model at once. OuiDest enables Distot and disables Command3D1.
  Controle<QRadioButton>(d, "OuiDest")->click();
  EXPECT_TRUE(m.Gravite.Distances.DistOp.OuiDest);
  EXPECT_TRUE(Controle<QCheckBox>(d, "Distot")->isEnabled());
  EXPECT_FALSE(Controle<QPushButton>(d, "Command3D1")->isEnabled());
  Controle<QCheckBox>(d, "Distot")->setChecked(true);
  EXPECT_TRUE(m.Gravite.Distances.DistOp.Distot);

  // Command3D4 puts the form back to its starting choices: EcranOrig checked, Distot cleared,
  // Command3D1 enabled.
  Controle<QPushButton>(d, "Command3D4")->click();
  EXPECT_TRUE(Controle<QCheckBox>(d, "EcranOrig")->isChecked());
  EXPECT_FALSE(Controle<QCheckBox>(d, "Distot")->isChecked());
  EXPECT_TRUE(Controle<QPushButton>(d, "Command3D1")->isEnabled());

  // The start item is disabled first, so the check below shows that Command3D3 both hides the form
  // and enables it.
  m.Menus.Active("menDémarrageDistance", false);
  Controle<QPushButton>(d, "Command3D3")->click();
  EXPECT_FALSE(d->isVisible());
  EXPECT_TRUE(f.Action("menDémarrageDistance")->isEnabled());
}

}  // namespace
