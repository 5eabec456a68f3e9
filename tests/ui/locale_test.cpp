// The Qt program takes its locale from the environment: under French
// settings the start-up still reads the bundled network and the settings
// file to the last digit, and writes the same view as under the C locale.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <filesystem>
#include <string>

#include "model/modele.h"
#include "support/dossier_temporaire.h"
#include "support/locale_numerique.h"
#include "support/plateforme_test.h"
#include "ui/Presentation.h"

namespace {

struct TDemarrage {
  std::string coordonnees;  // every node's x, y and z, and every arc's length and time
  std::string reglages;     // the settings file the start-up leaves
};

TDemarrage DemarreSous(const char* locale) {
  TLocaleNumerique l(locale);
  EXPECT_TRUE(l.Installee()) << locale << " is missing: ./test generates it";
  TDossierTemporaire tmp;
  const std::string installation = tmp / "vyr";
  for (const char* f : {"/data/noeuds/n157eu.dat", "/data/arcs/a157eu01.dat"}) {
    std::filesystem::create_directories(std::filesystem::path(installation + f).parent_path());
    std::filesystem::copy_file(std::string(VYR_SOURCE_DIR) + f, installation + f);
  }
  // A view with decimals, as a previous session under either locale leaves it.
  tmp.Ecrit("vyrzek.ini", "[Affichage]\nCoeffZoom=2.75\nAbscisseZoom=120.5\nOrdonnéeZoom=1200.25\n");

  TPlateformeTest plateforme;
  TModele m{plateforme};
  m.Reglages.FichierIni = tmp / "vyrzek.ini";
  m.Environnement.DossierUtilisateur = tmp / "maison/vyrzek";
  m.Environnement.DossierInstallation = installation;
  QMainWindow fenetre;
  TFormePresentation presentation(m, &fenetre);
  presentation.Demarre();

  TDemarrage d;
  for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
    const TNoeud& n = m.Noeuds[i];
    d.coordonnees += TexteExact(n.X) + " " + TexteExact(n.Y) + " " + TexteExact(n.Z) + ";";
  }
  for (int32_t i = 1; i <= m.NbArcs; ++i)
    d.coordonnees += TexteExact(m.Arcs[i].Longueur) + " " + TexteExact(m.Arcs[i].Temps) + ";";
  // The settings name the temporary folder, another one at each start.
  d.reglages = tmp.Lit("vyrzek.ini");
  for (std::size_t p; (p = d.reglages.find(tmp.Chemin())) != std::string::npos;)
    d.reglages.replace(p, tmp.Chemin().size(), "<dossier>");
  return d;
}

TEST(LocaleQt, LeDemarrageSousLaLocaleFrancaiseLitEtEcritCommeSousLaLocaleC) {
  const TDemarrage c = DemarreSous("C");
  const TDemarrage fr = DemarreSous(kLocaleFrancaise);
  EXPECT_EQ(fr.coordonnees, c.coordonnees);
  EXPECT_EQ(fr.reglages, c.reglages);
  // The decimals of the bundled network are all there.
  EXPECT_NE(c.coordonnees.find('.'), std::string::npos);
  EXPECT_NE(c.reglages.find("CoeffZoom= 2.75"), std::string::npos);
}

}  // namespace
