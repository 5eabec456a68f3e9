/*
 * Runs the start-up screen on a copy of the bundled network and records its window title at each
 * refresh it gets while shown. It then checks that loading gives way to the about screen, with 157
 * nodes read and no message, and that OK hides it.
 */
#include "ui/Presentation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <filesystem>

#include "model/modele.h"
#include "support/dossier_temporaire.h"
#include "support/plateforme_test.h"

namespace {

TEST(Presentation, ChargementPuisAPropos) {
  // The bundled network in an installation folder of its own, so the
  // source tree is left as it is.
  TDossierTemporaire tmp;
  const std::string installation = tmp / "vyr";
  std::filesystem::create_directories(installation + "/data/noeuds");
  std::filesystem::create_directories(installation + "/data/arcs");
  std::filesystem::copy_file(std::string(VYR_SOURCE_DIR) + "/data/noeuds/n157eu.dat",
                             installation + "/data/noeuds/n157eu.dat");
  std::filesystem::copy_file(std::string(VYR_SOURCE_DIR) + "/data/arcs/a157eu01.dat",
                             installation + "/data/arcs/a157eu01.dat");

  TPlateformeTest plateforme;
  TModele m{plateforme};
  m.Environnement.DossierUtilisateur = tmp / "maison/vyrzek";
  m.Environnement.DossierInstallation = installation;
  QMainWindow fenetre;
  TFormePresentation presentation(m, &fenetre);
  std::vector<QString> titres;
  // The start-up's own refresh still runs first; the wrapper only adds the recording.
  const auto actualise = m.Demarrage.Services.ActualisePresentation;
  m.Demarrage.Services.ActualisePresentation = [&] {
    actualise();
    if (presentation.isVisible()) titres.push_back(presentation.windowTitle());
  };
  presentation.Demarre();

  // Exactly these two entries means the screen was refreshed twice while shown, and in this order.
  EXPECT_EQ(titres, (std::vector<QString>{QStringLiteral("Chargement de VYRZEK..."),
                                          QStringLiteral("A propos de VYRZEK...")}));
  EXPECT_TRUE(fenetre.isVisible());
  EXPECT_TRUE(presentation.isVisible());
  EXPECT_TRUE(presentation.btnOK()->isVisible());
  EXPECT_EQ(m.NbNoeuds, 157);
  EXPECT_TRUE(plateforme.messages.empty());

  presentation.btnOK()->click();
  EXPECT_FALSE(presentation.isVisible());
}

}  // namespace
