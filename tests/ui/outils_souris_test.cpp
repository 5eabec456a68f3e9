// The mouse on the drawing, the toolbar's pressed states and the printing
// of the configuration, on the real window, offscreen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <cmath>

#include "display/configuration_graphe.h"
#include "support/dossier_temporaire.h"
#include "ui/Config.h"
#include "ui/VyrZek.h"
#include "ui/image_surface.h"

namespace {

// Shows the real window at 800 x 600 and lets pending events run so the drawing has its size, then
// sets a known view: coefficient 1, abscissa 0, ordinate 400.
struct TFenetreMontree {
  VyrZek f;
  TModele& m = f.Modele();
  TFenetreMontree() {
    f.resize(800, 600);
    f.show();
    QApplication::processEvents();
    m.Affichage.CoeffZoom = 1;
    m.Affichage.AbscisseZoom = 0;
    m.Affichage.OrdonnéeZoom = 400;
  }
  // The mouse events go to whichever of the two drawing surfaces is shown.
  TImageSurface* Image() { return f.Ima()->isVisible() ? f.Ima() : f.ImaVec(); }
  // Appends a node coded one past the current count and adds it to the node order; the form test
  // reads the first one back as Noeuds[1].
  void Noeud(float x, float y) {
    TNoeud n;
    n.Code = m.NbNoeuds + 1;
    n.X = x, n.Y = y;
    m.Noeuds.push_back(n);
    m.OrdreNoeuds.push_back(static_cast<int16_t>(++m.NbNoeuds));
  }
};

// The expected texts fit (pixel x − 100) × 3 and (20 − pixel y) × 3: (110, 10) gives 30, 30 and
// (90, 30) gives −30, −30.
TEST(SourisQt, LePanneauTroisSuitLeCurseur) {
  TFenetreMontree t;
  t.m.Affichage.CoeffZoom = 3;
  t.m.Affichage.AbscisseZoom = 100;
  t.m.Affichage.OrdonnéeZoom = 20;
  t.m.Locale.SeparateurDecimal = ",";
  QTest::mouseMove(t.Image(), QPoint(110, 10));
  QApplication::processEvents();
  EXPECT_EQ(t.f.Panneau(3)->text().toStdString(), "30, 30");
  QTest::mouseMove(t.Image(), QPoint(90, 30));
  QApplication::processEvents();
  EXPECT_EQ(t.f.Panneau(3)->text().toStdString(), "-30, -30");
}

// Each case presses at (200, 150). A release 30 across and 19 down counts as a click and leaves
// 1.05 from the starting 1, or 1.3 with Ctrl. A release 20 down draws a box, and the coefficient
// becomes the box's diagonal over the image's.
TEST(SourisQt, SeuilDuClicAvecDeVraisEvenements) {
  struct {
    QPoint relache;
    Qt::KeyboardModifiers touches;
    bool boite;
    float coeff;
  } cas[] = {
      {{230, 169}, {}, false, 1.05f},
      {{230, 169}, Qt::ControlModifier, false, 1.3f},
      {{230, 170}, {}, true, 0},
  };
  for (const auto& c : cas) {
    TFenetreMontree t;
    t.Noeud(200, 250);
    t.f.Bouton(8)->trigger();
    ASSERT_TRUE(t.f.Bouton(8)->isChecked());
    QTest::mousePress(t.Image(), Qt::LeftButton, c.touches, QPoint(200, 150));
    QTest::mouseRelease(t.Image(), Qt::LeftButton, c.touches, c.relache);
    const TSurface* ima = t.m.Affichage.Ima;
    const float attendu =
        c.boite ? static_cast<float>(std::sqrt(30.0 * 30 + 20 * 20) /
                                     std::sqrt(ima->Largeur() * ima->Largeur() + ima->Hauteur() * ima->Hauteur()))
                : c.coeff;
    EXPECT_FLOAT_EQ(t.m.Affichage.CoeffZoom, attendu) << c.relache.x() << "," << c.relache.y();
    // The press point is kept whether the release made a click or a box.
    EXPECT_EQ(t.m.Souris.XAppui, 200);
    EXPECT_EQ(t.m.Souris.YAppui, 150);
  }
}

// Pressing a tool, from the toolbar or from its menu item, releases the one pressed before. The
// zoom puts a cross on one surface, and button 10 puts a pointing hand on the other.
TEST(SourisQt, BoutonsEnfoncesEtPointeurs) {
  TFenetreMontree t;
  VyrZek& f = t.f;
  f.Bouton(8)->trigger();
  EXPECT_TRUE(f.Bouton(8)->isChecked());
  EXPECT_TRUE(f.Action("menZoomSouris")->isChecked());
  EXPECT_EQ(f.Ima()->cursor().shape(), Qt::CrossCursor);
  f.Bouton(10)->trigger();
  EXPECT_TRUE(f.Bouton(10)->isChecked());
  EXPECT_FALSE(f.Bouton(8)->isChecked());
  EXPECT_FALSE(f.Action("menZoomSouris")->isChecked());
  EXPECT_EQ(f.ImaVec()->cursor().shape(), Qt::PointingHandCursor);
  f.Action("menModifieNoeuds")->trigger();
  EXPECT_TRUE(f.Bouton(12)->isChecked());
  EXPECT_FALSE(f.Bouton(10)->isChecked());
  f.Action("menModifieOD")->trigger();
  EXPECT_TRUE(f.Bouton(13)->isChecked());
  EXPECT_FALSE(f.Bouton(12)->isChecked());
  // Pressed again, button 13 releases itself instead of staying down.
  f.Bouton(13)->trigger();
  EXPECT_FALSE(f.Bouton(13)->isChecked());
  EXPECT_EQ(f.Bouton(7)->toolTip().toStdString(), "Déplacement vers le bas");
}

// A hook replaces the printer choice and sends the page to a PDF file. It must be asked once, and
// the file must start with the PDF signature and be over 1000 bytes long, without the form
// showing.
TEST(ConfigQt, ImprimeEnPdf) {
  TDossierTemporaire dossier;
  TFenetreMontree t;
  t.Noeud(0, 0);
  AfficheConfigurationGraphe(t.m);
  const std::string pdf = dossier / "config.pdf";
  int choix = 0;
  t.f.ChoisitImprimante = [&](QPrinter& p) {
    ++choix;
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString::fromStdString(pdf));
    return true;
  };
  t.f.Action("menPrintConfig")->trigger();
  EXPECT_EQ(choix, 1);
  QFile f(QString::fromStdString(pdf));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray octets = f.readAll();
  EXPECT_TRUE(octets.startsWith("%PDF"));
  EXPECT_GT(octets.size(), 1000);
  EXPECT_FALSE(t.f.Config()->isVisible()) << "the form stays hidden";
}

// When the hook returns false, nothing is written and no dialog is left open.
TEST(ConfigQt, ImpressionAnnuleeNiFichierNiMessage) {
  TDossierTemporaire dossier;
  TFenetreMontree t;
  const std::string pdf = dossier / "config.pdf";
  t.f.ChoisitImprimante = [&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(QString::fromStdString(pdf));
    return false;
  };
  t.f.Action("menPrintConfig")->trigger();
  EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(ConfigQt, UneImprimanteQuiRefuseEstSignalee) {
  TDossierTemporaire dossier;
  TFenetreMontree t;
  t.f.ChoisitImprimante = [&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    // A file in a folder that does not exist makes the printer refuse the page.
    p.setOutputFileName(QString::fromStdString(dossier / "absent/config.pdf"));
    return true;
  };
  QString message;
  // Runs inside the message box's modal loop, records its text and closes the box. If no box comes
  // up, message stays empty and the check fails.
  QTimer::singleShot(0, [&] {
    if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      message = b->text();
      b->accept();
    }
  });
  t.f.Action("menPrintConfig")->trigger();
  EXPECT_EQ(message.toStdString(),
            "Impossible d'imprimer la configuration du graphe :\naucune imprimante n'a accepté la page.");
}

// Filling the form must redraw it at the same size with different pixels.
TEST(ConfigQt, LeFormulaireSuitLeRemplissage) {
  TFenetreMontree t;
  TConfig* config = t.f.Config();
  const QImage avant = config->grab().toImage();
  t.Noeud(0, 0);
  t.m.Noeuds[1].Population = 123456;
  AfficheConfigurationGraphe(t.m);
  const QImage apres = config->grab().toImage();
  EXPECT_EQ(avant.size(), apres.size());
  EXPECT_NE(avant, apres) << "the new values are drawn";
}

}  // namespace
