// The validity-test dialog's wiring: the menu item shows it beside the
// window, its boxes go to the core and stay between showings, "Ok" runs the
// cleanings; and "Elimine arcs &déconnectés..." runs its command.
#include "ui/frmTesteGraphe.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "ui/VyrZek.h"

namespace {

// Closes every modal box as it comes up (its one button, or "Oui" to a question; a
// file chooser is cancelled), noting the texts shown.
struct TFermeModaux {
  QTimer minuterie;
  QStringList textes;
  TFermeModaux() {
    minuterie.setInterval(5);
    QObject::connect(&minuterie, &QTimer::timeout, [this] {
      QWidget* w = QApplication::activeModalWidget();
      if (auto* b = qobject_cast<QMessageBox*>(w)) {
        textes << b->text();
        QAbstractButton* choisi = b->buttons().isEmpty() ? nullptr : b->buttons().first();
        for (QAbstractButton* x : b->buttons())
          if (x->text() == QStringLiteral("Oui")) choisi = x;
        if (choisi) choisi->click();
      } else if (auto* d = qobject_cast<QDialog*>(w)) {
        d->reject();
      }
    });
    minuterie.start();
  }
};

TEST(frmTesteGraphe, LeMenuLeMontreEtOkLanceLesCasesCochees) {
  VyrZek f;
  TModele& m = f.Modele();
  f.show();
  QDialog* d = f.frmTesteGraphe();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->isVisible());
  f.Action("menTestValiditéFichiers")->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(d->isVisible());
  EXPECT_FALSE(d->isModal());
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Teste la validité du graphe"));
  for (const char* nom : {"chkNDbles", "chkNIsolés", "chkBoucles", "chkADeconnectés", "chkADoubles"})
    EXPECT_TRUE(d->findChild<QCheckBox*>(QString::fromUtf8(nom))->isChecked()) << nom;

  // Only the double arcs: one double among three arcs.
  for (const char* nom : {"chkNDbles", "chkNIsolés", "chkBoucles", "chkADeconnectés"})
    d->findChild<QCheckBox*>(QString::fromUtf8(nom))->click();
  EXPECT_FALSE(m.Eliminations.TesteGraphe.chkNDbles);
  EXPECT_TRUE(m.Eliminations.TesteGraphe.chkADoubles);
  for (int i = 1; i <= 2; ++i) {
    TNoeud n;
    n.Code = i;
    m.Noeuds.push_back(n);
  }
  m.NbNoeuds = 2;
  for (int i = 1; i <= 3; ++i) {
    TArc a;
    a.dblCodeDe = i == 2 ? 2 : 1;
    a.dblCodeVers = i == 2 ? 1 : 2;
    a.Mode = 4;
    m.Arcs.push_back(a);
  }
  m.NbArcs = 3;
  TFermeModaux fermeture;
  d->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(m.NbArcs, 1);
  ASSERT_EQ(fermeture.textes.size(), 2);
  EXPECT_TRUE(fermeture.textes[1].startsWith(QStringLiteral("Nombre de noeuds doubles éliminés :  0")));

  // Shown again, the boxes are as they were left.
  f.Action("menTestValiditéFichiers")->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(d->findChild<QCheckBox*>(QStringLiteral("chkNDbles"))->isChecked());
  EXPECT_TRUE(d->findChild<QCheckBox*>(QStringLiteral("chkADoubles"))->isChecked());
  d->findChild<QPushButton*>(QStringLiteral("btnAnnuler"))->click();
  EXPECT_FALSE(d->isVisible());
}

TEST(frmTesteGraphe, ElimineArcsDeconnectesDepuisLeMenu) {
  VyrZek f;
  TModele& m = f.Modele();
  f.show();
  m.Menus.Active("menOptimisationHoraire", false);
  TArc a;
  a.dblCodeDe = 1;
  a.dblCodeVers = 2;
  m.Arcs.push_back(a);
  m.NbArcs = 1;
  TFermeModaux fermeture;
  f.Action("menElimineArcsDéconnectés")->trigger();
  EXPECT_EQ(m.NbArcs, 0);
  EXPECT_EQ(f.Panneau(2)->text(), QStringLiteral("0 arcs "));
  EXPECT_TRUE(f.Action("menOptimisationHoraire")->isEnabled());
  EXPECT_FALSE(m.EcritArcsConnectes);
}

}  // namespace
