// The results dialog, the options dialog and "Sortie DXF" fit a 1280 x 800
// screen: inside its working area whatever is shown, their buttons and tab
// captions whole.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <vector>

#include "model/modele.h"
#include "model/reglages.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"
#include "ui/VyrZek.h"
#include "ui/ZekForCM.h"
#include "ui/frmOptions.h"

namespace {

QRect Ecran() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The widget's rectangle on the screen.
QRect SurLEcran(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

TEST(DialoguesALEcran, LEcranDesTestsEstCeluiDUnPortable) {
  EXPECT_EQ(Ecran().size(), QSize(1280, 800));
}

// Each sequence of option clicks, the longest last; the dialog opened low on
// the screen, where it used to run past the bottom.
TEST(DialoguesALEcran, LesResultatsRestentDansLEcranAvecLeursBoutons) {
  const std::vector<std::vector<const char*>> sequences = {
      {"Précarto"},
      {"Précarto", "Arc", "DescriptionChemins"},
      {"Précarto", "ArcVal", "Uni_polaire"},
      {"Précarto", "NoeudVal", "Unipolaire"},
      {"Précarto", "NoeudVal", "Multipolaire", "SVMA"},
      {"Loceq", "EquitéEq"},
      {"MatriceChem"},
      {"Précarto", "Arc", "DescriptionChemins", "ArcVal", "Uni_polaire", "NoeudVal", "Unipolaire", "Multipolaire",
       "SVE", "Unipolaire", "Multipolaire", "PotentielExpon", "Loceq", "Précarto", "NoeudVal", "Unipolaire"},
  };
  for (const auto& sequence : sequences) {
    VyrZek f;
    f.Modele().Commandes.Execute("menVisuMatChMin");
    QWidget* d = f.ZekForCM();
    ASSERT_TRUE(d->isVisible());
    d->move(d->x(), 212);
    f.Modele().Commandes.Execute("menVisuMatChMin");
    // The matrix shows no type frame: the height that every choice
    // coming back to it must find again.
    d->findChild<QRadioButton*>(QStringLiteral("MatriceChem"))->click();
    QApplication::processEvents();
    const int hauteurDepart = d->height();
    std::string trace;
    for (const char* clic : sequence) {
      trace += std::string(clic) + " ";
      auto* o = d->findChild<QRadioButton*>(QString::fromUtf8(clic));
      ASSERT_NE(o, nullptr) << clic;
      ASSERT_TRUE(o->isVisible()) << trace;
      o->click();
      QApplication::processEvents();
      EXPECT_TRUE(Ecran().contains(d->frameGeometry())) << trace;
      for (const char* nom : {"Ok", "Carte", "Annuler"}) {
        auto* b = d->findChild<QPushButton*>(QString::fromUtf8(nom));
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isVisible()) << trace << nom;
        EXPECT_TRUE(Ecran().contains(SurLEcran(b))) << trace << nom;
      }
    }
    // Back to the matrix (through the pre-cartographic format, which hides
    // the node-value frame): back to its height.
    d->findChild<QRadioButton*>(QStringLiteral("Précarto"))->click();
    d->findChild<QRadioButton*>(QStringLiteral("MatriceChem"))->click();
    QApplication::processEvents();
    EXPECT_EQ(d->height(), hauteurDepart) << trace;
  }
}

TEST(DialoguesALEcran, LesOptionsMontrentLeursHuitOngletsDansLEcran) {
  TDossierTemporaire dossier;
  TModeleTest t;
  t.m.Reglages.FichierIni = dossier / "vyrzek.ini";
  ChargeParametres(t.m);
  TfrmOptions options(t.m);
  options.show();
  QApplication::processEvents();
  auto* onglets = options.findChild<QTabWidget*>(QStringLiteral("Onglet"));
  ASSERT_NE(onglets, nullptr);
  QTabBar* barre = onglets->tabBar();
  for (int i = 0; i < onglets->count(); ++i) {
    onglets->setCurrentIndex(i);
    QApplication::processEvents();
    EXPECT_TRUE(Ecran().contains(options.frameGeometry())) << i;
    for (int k = 0; k < barre->count(); ++k) {
      const QRect r = barre->tabRect(k);
      EXPECT_TRUE(barre->rect().contains(r)) << "caption " << k << " cut on tab " << i;
      EXPECT_GE(r.width(), barre->fontMetrics().horizontalAdvance(barre->tabText(k))) << k;
    }
    for (const QToolButton* fleche : barre->findChildren<QToolButton*>())
      EXPECT_FALSE(fleche->isVisible()) << "scroll arrows on tab " << i;
  }
}

}  // namespace

namespace {

// "Sortie DXF" is taller than the laptop's screen: from its menu item it
// opens inside the working area, its frames scrolling, its buttons whole.
TEST(DialoguesALEcran, LaSortieDXFResteDansLEcranAvecSesBoutons) {
  VyrZek f;
  f.show();
  f.Action("menCréeFichDXF")->trigger();
  QApplication::processEvents();
  auto* d = f.findChild<QDialog*>(QStringLiteral("SortieDXF"));
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(d->isVisible());
  EXPECT_TRUE(Ecran().contains(d->frameGeometry()));
  for (const char* nom : {"ecritleDXF", "Command3D1", "Coche3DFace"}) {
    auto* b = d->findChild<QPushButton*>(QString::fromUtf8(nom));
    ASSERT_NE(b, nullptr) << nom;
    EXPECT_TRUE(b->isVisible()) << nom;
    EXPECT_TRUE(Ecran().contains(SurLEcran(b))) << nom;
  }
  // Every frame is still there to scroll to.
  auto* zone = d->findChild<QScrollArea*>(QStringLiteral("ZoneCadres"));
  ASSERT_NE(zone, nullptr);
  EXPECT_GT(zone->widget()->sizeHint().height(), zone->viewport()->height());
  EXPECT_TRUE(zone->verticalScrollBar()->isVisible());
}

}  // namespace
