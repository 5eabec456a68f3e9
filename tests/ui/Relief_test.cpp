// The relief menu from the main window, offscreen: the relief options and
// the costs dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "display/initialisation.h"
#include "support/dossier_temporaire.h"
#include "support/fenetre_test.h"
#include "ui/Couts.h"
#include "ui/VyrZek.h"

TEST(ReliefFenetre, OptionsDuReliefAccepteesEcriventLaPrevisionEtRedessinent) {
  VyrZek f;
  f.show();
  TModele& m = f.Modele();
  InitialiseAffichage(m);
  TDossierTemporaire travail;
  ASSERT_TRUE(ChargeReseauEurope(m, travail.Chemin()));
  m.VitesseReference = m.ModeTGV220().Vitesse;
  const float coeff = m.Affichage.CoeffZoom;
  bool vu = false;
  QTimer::singleShot(0, [&] {
    auto* d = QApplication::activeModalWidget();
    ASSERT_NE(d, nullptr);
    vu = true;
    EXPECT_EQ(Controle<QTabWidget>(d, "Onglet")->currentIndex(), 2) << "opens on \"Relief\"";
    auto* tgv = Controle<QCheckBox>(d, "chkRTGV");
    if (tgv->isChecked()) tgv->click();
    auto* autoroute = Controle<QCheckBox>(d, "chkRAutoroute");
    if (!autoroute->isChecked()) autoroute->click();
    Controle<QPushButton>(d, "btnOK")->click();
  });
  f.Action("menOptionsRelief")->trigger();
  ASSERT_TRUE(vu);
  EXPECT_EQ(m.VitesseReference, m.ModeAutoRoute110VI().Vitesse);
  EXPECT_EQ(f.Panneau(5)->text().toStdString().rfind("L'ancienne vitesse maximale :", 0), 0u)
      << f.Panneau(5)->text().toStdString();
  EXPECT_NE(m.Affichage.CoeffZoom, coeff) << "the view follows the new reference speed";
}

TEST(ReliefFenetre, CoutOuvreLeDialogueQuitterFermeLesDeux) {
  VyrZek f;
  f.show();
  TModele& m = f.Modele();
  InitialiseAffichage(m);
  ASSERT_FALSE(f.Action("menCoûts")->isEnabled());
  f.Action("menValuationCoût")->trigger();
  auto* couts = Controle<TCouts>(&f, "Coûts");
  ASSERT_NE(couts, nullptr);
  EXPECT_TRUE(couts->isVisible());
  EXPECT_TRUE(f.Action("menCoûts")->isEnabled());
  EXPECT_TRUE(f.Action("menValuationCoût")->isChecked());
  EXPECT_EQ(Controle<QComboBox>(couts, "Combo3")->currentText().toStdString(), "200");
  Controle<QRadioButton>(couts, "Option3D11")->click();
  Controle<QPushButton>(couts, "btnQuitter")->click();
  Controle<QPushButton>(couts, "btnCoutsKm")->click();
  auto* km = Controle<QDialog>(&f, "CoûtsKilométriques");
  ASSERT_NE(km, nullptr);
  EXPECT_TRUE(km->isVisible());
  EXPECT_EQ(Controle<QLineEdit>(km, "Texte3")->text().toStdString(),
            m.Relief.Couts.Texte[3]);
  Controle<QPushButton>(couts, "btnQuitter")->click();
  EXPECT_FALSE(couts->isVisible());
  EXPECT_FALSE(km->isVisible());
  f.Action("menCoûts")->trigger();
  EXPECT_TRUE(Controle<QRadioButton>(couts, "Option3D11")->isChecked()) << "the dialog keeps its choices";
}
