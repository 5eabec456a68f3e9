// "&Edition..." under "&Attractions" from the menus: the modal form without
// a close box, its node lists filled from the graph, a choice made by
// clicks, "Fichier" writing the result in the working folder, and Escape
// writing nothing.
#include "ui/FichGrav.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>

#include "support/dossier_temporaire.h"
#include "support/fenetre_test.h"
#include "ui/VyrZek.h"

namespace fs = std::filesystem;

namespace {

struct TFenetre {
  TDossierTemporaire d;
  VyrZek f;
  TModele& m = f.Modele();
  TFenetre() {
    fs::create_directories(d / "noeudval");
    fs::create_directories(d / "arcval");
    m.RepertoireNoeudVal = d / "noeudval";
    m.RepertoireArcVal = d / "arcval";
    EXPECT_TRUE(ChargeReseauEurope(m, d.Chemin(), "Temps"));
    m.Options.EditeurTexteExterne = "/bin/true";
    m.Demarrage.Services.InitialiseOptionsGravitaires();
    f.show();
  }
  TFichGrav* FichGrav() { return f.findChild<TFichGrav*>(QStringLiteral("FichGrav")); }
  // Runs the item; `pendant` acts on the modal form once it is shown.
  void Lance(const char* item, std::function<void()> pendant) {
    auto essai = std::make_shared<std::function<void()>>();
    *essai = [essai, pendant] {
      if (QApplication::activeModalWidget() == nullptr) {
        QTimer::singleShot(10, *essai);
        return;
      }
      pendant();
    };
    QTimer::singleShot(0, *essai);
    f.Action(item)->trigger();
    QApplication::processEvents();
  }
};

TEST(FichGravQt, SommeDesAttractionsDansLEditeur) {
  TFenetre t;
  t.f.Action("menUneFois")->trigger();
  // Every output "Non": the run says that no file is written.
  QString dit;
  QTimer::singleShot(0, [&dit] {
    if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      dit = b->text();
      b->accept();
    }
  });
  t.f.Action("menDémarrageGravit")->trigger();
  EXPECT_TRUE(dit.startsWith(QStringLiteral("Le modèle gravitaire est calculé, mais aucune sortie"))) << dit.toStdString();
  QApplication::processEvents();
  t.Lance("menEditionFichGravit", [&] {
    TFichGrav* d = t.FichGrav();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->isModal());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Fichiers Gravitaires"));
    EXPECT_FALSE(d->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(Controle<QWidget>(d, "cadreNoeudValeur")->isVisible());
    Controle<QRadioButton>(d, "NoeudVal")->click();
    EXPECT_TRUE(Controle<QWidget>(d, "cadreNoeudValeur")->isVisible());
    Controle<QRadioButton>(d, "NVFichAttAbs")->click();
    Controle<QRadioButton>(d, "FichNVAttAbsGén")->click();
    QComboBox* liste = Controle<QComboBox>(d, "ListeNValGrav");
    EXPECT_TRUE(liste->isVisible());
    EXPECT_EQ(liste->count(), t.m.NbNoeuds + 1) << "a blank entry, then every node";
    liste->setCurrentIndex(3);
    EXPECT_EQ(t.m.Editeurs.ListesNoeuds.ListeNValGrav, 3);
    Controle<QRadioButton>(d, "FichSomAttAbs")->click();
    EXPECT_FALSE(liste->isVisible());
    EXPECT_TRUE(t.FichGrav()->Etat().Choisi("FichSomAttAbs"));
    Controle<QPushButton>(d, "SortieFichier")->click();
  });
  EXPECT_FALSE(t.FichGrav()->isVisible());
  EXPECT_TRUE(fs::exists(t.d / "NVSAA000.xls"));
  EXPECT_EQ(t.m.CalculChemins.FichierResultat, t.d / "NVSAA000.xls");

  // Escape leaves as "Annuler": nothing written; the choices stay.
  fs::remove(t.d / "NVSAA000.xls");
  t.Lance("menEditionFichGravit", [&] {
    TFichGrav* d = t.FichGrav();
    EXPECT_TRUE(Controle<QRadioButton>(d, "FichSomAttAbs")->isChecked());
    EXPECT_TRUE(Controle<QWidget>(d, "cadreNoeudValeur")->isVisible());
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(d, &echap);
  });
  EXPECT_FALSE(t.FichGrav()->isVisible());
  EXPECT_EQ(t.FichGrav()->Etat().ChoixSortieGravite, "Annule");
  EXPECT_FALSE(fs::exists(t.d / "NVSAA000.xls"));
}

// The loads empty the node lists and fill them again for the new graph.
TEST(FichGravQt, ListesVideesPuisRemplies) {
  TFenetre t;
  QComboBox* liste = Controle<QComboBox>(t.FichGrav(), "ListeAValGrav2");
  ASSERT_EQ(liste->count(), t.m.NbNoeuds + 1);
  liste->setCurrentIndex(5);
  EXPECT_EQ(t.m.Editeurs.ListesNoeuds.ListeAValGrav2, 5);
  t.m.ServicesChargement.VideListesNoeudsResultats();
  EXPECT_EQ(liste->count(), 0);
  EXPECT_EQ(t.m.Editeurs.ListesNoeuds.ListeAValGrav2, -1);
  ASSERT_TRUE(ChargeReseauEurope(t.m, t.d.Chemin(), "Temps"));
  EXPECT_EQ(liste->count(), t.m.NbNoeuds + 1);
  EXPECT_EQ(QString(liste->itemText(1)).trimmed(), QString::fromStdString(t.m.Noeuds[1].Nom).trimmed());
}

}  // namespace
