// The file choosers speak French whatever the system's locale: column
// titles, kinds and dates of the file list. The value-file choosers open
// in their own folder of the data folder; none opens in the process's
// working folder.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QTreeView>
#include <filesystem>

#include <QMessageBox>

#include "export/morceaux_dxf.h"
#include "model/options_evenements.h"
#include "model/repertoires.h"
#include "platform/qt/plateforme_qt.h"
#include "support/dossier_temporaire.h"
#include "support/fenetre_test.h"
#include "support/locale_numerique.h"
#include "ui/VyrZek.h"

namespace {

TEST(ChoixFichierQt, ListeDesFichiersEnFrancais) {
  // The process locale is set to C for this test, so French titles and kinds cannot come from the
  // system locale.
  TLocaleNumerique c("C");
  TDossierTemporaire d;
  // One file and one folder give the two rows the timer waits for.
  d.Ecrit("n157eu.dat", "x");
  std::filesystem::create_directories(d / "arcs");
  TPlateformeQt plateforme;
  QStringList titres, lignes;
  QTimer minuterie;
  // The chooser's list is filled after it opens, so the timer polls every 20 ms and reads nothing
  // until the root holds at least two rows.
  QObject::connect(&minuterie, &QTimer::timeout, [&] {
    auto* dialogue = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialogue) return;
    auto* vue = dialogue->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!vue || !vue->model() || vue->model()->rowCount(vue->rootIndex()) < 2) return;
    const QAbstractItemModel* modele = vue->model();
    for (int col = 0; col < 4; ++col) titres << modele->headerData(col, Qt::Horizontal).toString();
    for (int r = 0; r < modele->rowCount(vue->rootIndex()); ++r) {
      QStringList cellules;
      // Only the name and kind columns are kept, joined by a bar, since sizes and dates vary from
      // one run to the next.
      for (int col : {0, 2}) cellules << modele->index(r, col, vue->rootIndex()).data().toString();
      lignes << cellules.join(QLatin1Char('|'));
    }
    // The timer stops before rejecting so it reads the list once, and the rejected chooser makes
    // the call return no file.
    minuterie.stop();
    dialogue->reject();
  });
  minuterie.start(20);
  TChoixFichier choix;
  choix.titre = "Fichier des noeuds";
  choix.dossier = d.Chemin();
  EXPECT_EQ(plateforme.ChoisitFichierOuvrir(choix), std::nullopt);
  EXPECT_EQ(titres, (QStringList{"Nom", "Taille", "Type", "Date de modification"}));
  // The rows are sorted before comparing, so the check does not depend on the order the view lists
  // them.
  lignes.sort();
  EXPECT_EQ(lignes, (QStringList{"arcs|Dossier", "n157eu.dat|Fichier dat"}));
}

// The folder each value-file item opens in, on a data folder just made:
// with its sub-folders, and without them (the chooser then starts in the
// data folder itself).
TEST(ChoixFichierQt, LesFichiersDeValeursSOuvrentDansLeurDossier) {
  struct TCas {
    const char* item;
    const char* sousDossier;
  };
  const TCas cas[] = {
      {"menFichierODVal1", "arcval"},
      {"menFichierODVal2", "arcval"},
      {"menFichierCodeValeur1", "noeudval"},
      {"menFichierCodeValeur2", "noeudval"},
  };
  // Each item is tried on a fresh data folder, first with its sub-folders and then without them.
  for (const bool avecSousDossiers : {true, false}) {
    for (const TCas& c : cas) {
      SCOPED_TRACE(std::string(c.item) + (avecSousDossiers ? "" : ", no sub-folders"));
      TDossierTemporaire d;
      const std::string donnees = d / "data";
      std::filesystem::create_directories(donnees);
      if (avecSousDossiers) {
        std::filesystem::create_directories(donnees + "/arcval");
        std::filesystem::create_directories(donnees + "/noeudval");
      }
      VyrZek f;
      TModele& m = f.Modele();
      ASSERT_TRUE(ChargeReseauEurope(m, d.Chemin()));
      m.RepertoireDonnees = donnees;
      // The sub-folders are derived from RepertoireDonnees, so this call must come after it is
      // set.
      FixeSousRepertoires(m);
      QString ouvertDans;
      QTimer minuterie;
      QObject::connect(&minuterie, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialogue = qobject_cast<QFileDialog*>(modal)) {
          // Only the first chooser's folder is kept; any later chooser is rejected as well.
          if (ouvertDans.isEmpty()) ouvertDans = dialogue->directory().absolutePath();
          dialogue->reject();
        } else if (auto* boite = qobject_cast<QMessageBox*>(modal)) {
          boite->accept();  // the proposed file, kept on cancelling, does not exist
        }
      });
      minuterie.start(20);
      QAction* action = f.Action(c.item);
      ASSERT_NE(action, nullptr);
      ASSERT_TRUE(action->isEnabled());
      action->trigger();
      // The timer stops once the item's handling has returned, before the folder is compared.
      minuterie.stop();
      // Without sub-folders the chooser is expected in the data folder itself.
      const std::string attendu = avecSousDossiers ? donnees + "/" + c.sousDossier : donnees;
      EXPECT_EQ(ouvertDans.toStdString(), attendu);
    }
  }
}

// The folder the next chooser opens in, the chooser being cancelled.
class TDossierOuvert {
 public:
  // Made just before the call that opens a chooser: its timer polls every 20 ms inside the modal
  // loop, keeps the first chooser's folder and rejects each chooser it finds.
  TDossierOuvert() {
    QObject::connect(&minuterie_, &QTimer::timeout, [this] {
      if (auto* dialogue = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        if (dossier.isEmpty()) dossier = dialogue->directory().absolutePath();
        dialogue->reject();
      }
    });
    minuterie_.start(20);
  }
  QString dossier;

 private:
  QTimer minuterie_;
};

TEST(ChoixFichierQt, LeDXFAuxCouleursDesNoeudsSOuvreSurLeDernierDessinOuDansLesResultats) {
  struct TCas {
    const char* dernier;  // under the temporary folder; empty: none written yet
    const char* attendu;
  };
  // With no drawing yet the chooser opens in the work folder; after one it opens in that drawing's
  // folder.
  for (const TCas& c : {TCas{"", "reptrav"}, TCas{"dessins/reseau.dxf", "dessins"}}) {
    SCOPED_TRACE(c.attendu);
    TDossierTemporaire d;
    std::filesystem::create_directories(d / "reptrav");
    std::filesystem::create_directories(d / "dessins");
    VyrZek f;
    TModele& m = f.Modele();
    m.RepertoireTravail = d / "reptrav";
    // An empty file name stands for no drawing written yet.
    m.ExportDXF.SortieDXF.NomFichier = *c.dernier ? d / c.dernier : "";
    TDossierOuvert ouvert;
    // The cancelled chooser makes the write return false.
    EXPECT_FALSE(EcritArcsCouleursNoeudsDXF(m));
    EXPECT_EQ(ouvert.dossier.toStdString(), d / c.attendu);
  }
}

// "Parcourir..." of the editor: a program named without its folder opens
// the chooser where the PATH finds it, else in the home folder.
TEST(ChoixFichierQt, LEditeurSansDossierSOuvreOuLeCheminLeTrouve) {
  struct TCas {
    const char* editeur;
    const char* attendu;
    const char* raison;
  };
  const TCas cas[] = {
      {"editeur-test", "bin2", "the first folder of the PATH that holds it"},
      {"absent-test", "maison", "found nowhere: the home folder"},
      {"", "maison", "no editor named"},
      {"autre/editeur-test", "autre", "a folder given is kept"},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.raison);
    TDossierTemporaire d;
    // The editor is placed only in the second folder, so a search that stopped at the first one
    // would fail the first case.
    for (const char* dossier : {"bin1", "bin2", "maison", "autre"}) std::filesystem::create_directories(d / dossier);
    d.Ecrit("bin2/editeur-test", "#!/bin/sh\n");
    VyrZek f;
    TModele& m = f.Modele();
    m.Environnement.CheminsProgrammes = {d / "bin1", d / "bin2"};
    m.Environnement.DossierPersonnel = d / "maison";
    const std::string editeur = c.editeur;
    // A name with no slash is kept as given; a name with one is put under the temporary folder so
    // its path is known.
    m.Options.EditeurTexteExterne = editeur.find('/') == std::string::npos ? editeur : d / editeur;
    TDossierOuvert ouvert;
    // Opens the editor's "Parcourir..." chooser, which the polling timer then cancels.
    Command1_Click(m);
    EXPECT_EQ(ouvert.dossier.toStdString(), d / c.attendu);
    EXPECT_EQ(m.Options.EditeurTexteExterne, editeur.find('/') == std::string::npos ? editeur : d / editeur)
        << "a cancelled chooser keeps the editor";
  }
}

}  // namespace
