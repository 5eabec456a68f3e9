// The file choosers speak French whatever the system's locale: column
// titles, kinds and dates of the file list.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QTreeView>
#include <filesystem>

#include "platform/qt/plateforme_qt.h"
#include "support/dossier_temporaire.h"
#include "support/locale_numerique.h"

namespace {

TEST(ChoixFichierQt, ListeDesFichiersEnFrancais) {
  TLocaleNumerique c("C");
  TDossierTemporaire d;
  d.Ecrit("n157eu.dat", "x");
  std::filesystem::create_directories(d / "arcs");
  TPlateformeQt plateforme;
  QStringList titres, lignes;
  QTimer minuterie;
  QObject::connect(&minuterie, &QTimer::timeout, [&] {
    auto* dialogue = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialogue) return;
    auto* vue = dialogue->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!vue || !vue->model() || vue->model()->rowCount(vue->rootIndex()) < 2) return;
    const QAbstractItemModel* modele = vue->model();
    for (int col = 0; col < 4; ++col) titres << modele->headerData(col, Qt::Horizontal).toString();
    for (int r = 0; r < modele->rowCount(vue->rootIndex()); ++r) {
      QStringList cellules;
      for (int col : {0, 2}) cellules << modele->index(r, col, vue->rootIndex()).data().toString();
      lignes << cellules.join(QLatin1Char('|'));
    }
    minuterie.stop();
    dialogue->reject();
  });
  minuterie.start(20);
  TChoixFichier choix;
  choix.titre = "Fichier des noeuds";
  choix.dossier = d.Chemin();
  EXPECT_EQ(plateforme.ChoisitFichierOuvrir(choix), std::nullopt);
  EXPECT_EQ(titres, (QStringList{"Nom", "Taille", "Type", "Date de modification"}));
  lignes.sort();
  EXPECT_EQ(lignes, (QStringList{"arcs|Dossier", "n157eu.dat|Fichier dat"}));
}

}  // namespace
