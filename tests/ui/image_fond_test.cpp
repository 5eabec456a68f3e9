// "Charge une &image en fond..." from the main window, offscreen: the
// sample chart of the Europe network under the drawing, then a calibration
// on two cities that puts every city on its mark.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "display/disposition.h"
#include "display/initialisation.h"
#include "display/outils_souris.h"
#include "model/modele.h"
#include "support/dossier_temporaire.h"
#include "support/fenetre_test.h"
#include "ui/VyrZek.h"
#include "ui/image_surface.h"

namespace {

// The chart whose size and red city marks the checks below rely on.
const std::string kCarte = std::string(VYR_SOURCE_DIR) + "/data/cartes/images/europe157.png";

// Answers the modal dialogs to come, one step each, in order.
void Repond(std::vector<std::function<void(QWidget*)>> etapes) {
  if (etapes.empty()) return;
  // The list is copied into the lambda and made mutable, so each timer owns the steps left after
  // its own.
  QTimer::singleShot(0, [etapes]() mutable {
    QWidget* d = QApplication::activeModalWidget();
    ASSERT_NE(d, nullptr);
    auto etape = etapes.front();
    etapes.erase(etapes.begin());
    Repond(etapes);
    etape(d);
  });
}

// A step that types the given text into an input dialog and accepts it.
std::function<void(QWidget*)> Texte(const char* t) {
  return [t](QWidget* d) {
    auto* i = qobject_cast<QInputDialog*>(d);
    ASSERT_NE(i, nullptr);
    i->setTextValue(QString::fromUtf8(t));
    i->accept();
  };
}

TEST(ImageFondFenetre, LaCarteDEssaiSousLeDessinEtUnCalageSurDeuxVilles) {
  TDossierTemporaire travail;
  VyrZek f;
  f.show();
  TModele& m = f.Modele();
  InitialiseAffichage(m);
  // Triggering the checked vector option unchecks it, so the chart is read as a bitmap into the
  // main surface.
  if (m.Menus.EstCoche("menImageVectorielle")) f.Action("menImageVectorielle")->trigger();
  ASSERT_TRUE(ChargeReseauEurope(m, travail.Chemin()));
  m.RepertoireImages = std::string(VYR_SOURCE_DIR) + "/data/cartes/images";

  // Two dialogs come from one menu command: the file chooser picks the chart, then the
  // "Digitalisation" question is answered "Non".
  Repond({[](QWidget* d) {
            auto* choix = qobject_cast<QFileDialog*>(d);
            ASSERT_NE(choix, nullptr);
            EXPECT_EQ(choix->windowTitle().toStdString(), "Charge une image en fond");
            choix->selectFile(QString::fromStdString(kCarte));
            static_cast<QDialog*>(choix)->accept();
          },
          [](QWidget* d) {
            auto* b = qobject_cast<QMessageBox*>(d);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->windowTitle().toStdString(), "Digitalisation");
            for (QAbstractButton* bouton : b->buttons())
              if (bouton->text() == QStringLiteral("Non")) bouton->click();
          }});
  f.Action("menChargeImageFond")->trigger();
  EXPECT_EQ(m.Affichage.PlaceImage, "DansIma");
  ASSERT_TRUE(m.Souris.RecalageDigitalisation);
  EXPECT_EQ(f.Ima()->Surface().Image().size(), QSize(840, 800)) << "the surface takes the picture's size";

  // Lisbonne (1037) at pixel (12, 666), Helsinki (1116) at (630, 101).
  Repond({Texte("Lisbonne"), Texte("1037")});
  // Repond is queued before each click because the click opens the name and code dialogs modally
  // and returns only once they are closed.
  Ima_MouseUp(m, 1, 0, 12, 666);
  Repond({Texte("Helsinki"), Texte("1116")});
  Ima_MouseUp(m, 1, 0, 630, 101);
  // A third click, on no city, ends the calibration, as the next check shows.
  Ima_MouseUp(m, 1, 0, 0, 0);
  EXPECT_FALSE(m.Souris.RecalageDigitalisation);
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    const TNoeud& n = m.Noeuds[i];
    // The two cities give a quarter scale with origin at (100, 100) and y turned over in 800
    // pixels: X = 148 gives (148 − 100) / 4 = 12, Lisbonne's pixel; one pixel is allowed for
    // rounding.
    EXPECT_NEAR(n.XEcran, std::round((n.X - 100) / 4), 1) << n.Nom;
    EXPECT_NEAR(n.YEcran, std::round(800 - (n.Y - 100) / 4), 1) << n.Nom;
  }
  QApplication::processEvents();
  f.Ima()->Surface().Image().save(QString::fromStdString(travail / "calage.png"));
  // The nodes cover their marks; clearing the drawing shows the chart again.
  EffaceImages(m);
  const QImage image = f.Ima()->Surface().Image();
  int rouges = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) rouges += image.pixelColor(x, y) == QColor(200, 0, 0);
  // More than four pixels of exactly (200, 0, 0) for each of the 157 cities shows the chart's
  // marks again under a cleared drawing.
  EXPECT_GT(rouges, 157 * 4);
}

}  // namespace
