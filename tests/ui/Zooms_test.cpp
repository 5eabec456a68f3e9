// "&Multinodal..." from the main window, offscreen: the national set chosen
// in "Espaces de référence", then the département, its urban area and its
// centre ticked in "Zooms".
#include "ui/Zooms.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "display/initialisation.h"
#include "model/analyse_reseau.h"
#include "model/modele.h"
#include "ui/VyrZek.h"
#include "ui/ZekOp.h"
#include "ui/image_surface.h"

namespace {

// VYR_SOURCE_DIR comes from the build, so the data sets are read from the source tree whatever the
// working folder.
const std::string kDonnees = std::string(VYR_SOURCE_DIR) + "/data";

// Accepts the next file dialog with that file.
void ChoisitAuProchainDialogue(const std::string& fichier) {
  // The file is captured by value because the timer fires after this function has returned; the
  // call must come before the click that opens the chooser.
  QTimer::singleShot(0, [fichier] {
    auto* choix = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(choix, nullptr);
    choix->selectFile(QString::fromStdString(fichier));
    static_cast<QDialog*>(choix)->accept();
  });
}

TEST(ZoomsFenetre, MultinodalSurLeJeuNationalJusquAuCentreVille) {
  VyrZek f;
  f.show();
  TModele& m = f.Modele();
  InitialiseAffichage(m);
  m.RepertoireDonnees = kDonnees;
  // The level folders are set from the data folder, so the zoom levels find their arc files under
  // it.
  FixeRepertoiresNiveaux(m.AnalyseReseau, kDonnees);
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TZekOp*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    // Option 4 loads the national set, whose node count is checked once the dialog closes.
    d->Option(4)->click();
    d->findChild<QPushButton*>(QStringLiteral("LectFich"))->click();
  });
  f.Action("menNoeudsEtArcs")->trigger();
  ASSERT_EQ(m.NbNoeuds, 508);
  ASSERT_TRUE(f.Action("menMultinodal")->isEnabled());

  bool vu = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TZooms*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    vu = true;
    EXPECT_EQ(d->windowTitle().toStdString(), "Zooms");
    EXPECT_TRUE(d->findChild<QWidget*>(QStringLiteral("Multinodal"))->isVisible());
    EXPECT_FALSE(d->findChild<QWidget*>(QStringLiteral("Nodal"))->isVisible());
    EXPECT_FALSE(d->Case(1)->isVisible());
    // Each zone's number comes from its two-digit name, so "04" gives box 4, and its chooser is
    // answered with that zone's arc file.
    for (const char* zone : {"04", "01", "14"}) {
      const int n = std::stoi(zone);
      ASSERT_TRUE(d->Case(n)->isVisible()) << zone;
      ChoisitAuProchainDialogue(kDonnees + "/arcs/niv.n-1/ZoneZoom" + zone + "/aZone" + zone + ".dat");
      d->Case(n)->click();
      EXPECT_TRUE(d->Case(n)->isChecked());
    }
    d->findChild<QPushButton*>(QStringLiteral("ZoomsOk"))->click();
  });
  f.Action("menMultinodal")->trigger();
  ASSERT_TRUE(vu);
  // The expected node count totals 886 once the three zooms are applied.
  EXPECT_EQ(m.NbNoeuds, 508 - 5 + 294 - 10 + 51 - 24 + 72);
  EXPECT_EQ(m.ConfigurationGraphe.Config.Texte("NombreDeNiveaux"), "4");
  EXPECT_EQ(m.ConfigurationGraphe.Zek.Texte("NombreZoomsMultinodaux"), "3");
  EXPECT_FALSE(f.Action("menReseaux")->isEnabled());

  // The new nodes are placed by the view, and drawn at the next redraw.
  const TNoeud& centre = m.Noeuds[m.NbNoeuds];
  // Dividing the code by 10000 keeps its leading digits, so a code such as 100010042 gives 10001.
  EXPECT_EQ(static_cast<int64_t>(centre.Code) / 10000, 10001) << "a block of the city centre";
  const TAffichage& a = m.Affichage;
  // A new node's screen abscissa is AbscisseZoom plus its X divided by CoeffZoom, checked within
  // 0.01.
  EXPECT_NEAR(centre.XEcran, a.AbscisseZoom + centre.X / a.CoeffZoom, 0.01);
  f.Action("menRedessine")->trigger();
  // A redraw after the zoom leaves an image on the raster surface.
  EXPECT_FALSE(f.Ima()->Surface().Image().isNull());
}

}  // namespace
