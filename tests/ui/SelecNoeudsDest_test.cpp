// "&Noeud le plus proche..." and the law 95-115 values from the menus: the
// dialog's caption, label and boxes, "Ok" writing NoeudVal.dat, the boxes
// showing the kinds the values item set, "Annuler" writing nothing, and a
// following "&Une fois" computing distances.
#include "ui/SelecNoeudsDest.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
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
    // The network is loaded with "Temps" as the valuation, which the first test then expects to
    // find unchanged.
    EXPECT_TRUE(ChargeReseauEurope(m, d.Chemin(), "Temps"));
    // An editor that is there and does nothing.
    m.Options.EditeurTexteExterne = "/bin/true";
    f.show();
  }
  QDialog* Dialogue(const char* nom) { return f.findChild<QDialog*>(QString::fromUtf8(nom)); }
  // Runs the item; `pendant` acts on each modal dialog as it is shown.
  void Lance(const char* item, std::vector<std::function<void()>> pendant) {
    // Each step runs once some modal widget is active, polled every 10 ms. After a step, the next
    // one waits 10 ms and then looks again, so it acts on whichever modal box is up by then.
    auto suivant = std::make_shared<std::function<void()>>();
    auto reste = std::make_shared<std::vector<std::function<void()>>>(std::move(pendant));
    *suivant = [reste, suivant] {
      if (reste->empty()) return;
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) {
        QTimer::singleShot(10, *suivant);
        return;
      }
      // The action is copied out before it is erased from the list.
      auto action = reste->front();
      reste->erase(reste->begin());
      action();
      QTimer::singleShot(10, *suivant);
    };
    QTimer::singleShot(0, *suivant);
    f.Action(item)->trigger();
    QApplication::processEvents();
  }
  void Clique(const char* dialogue, const char* bouton) {
    QDialog* d = Dialogue(dialogue);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible()) << dialogue;
    // QAbstractButton covers both push buttons and check boxes.
    Controle<QAbstractButton>(d, bouton)->click();
  }
};

TEST(SelecNoeudsDestQt, OkCalculeAvecLesCasesCochees) {
  TFenetre t;
  t.Lance("menNoeudProche", {[&] {
            QDialog* d = t.Dialogue("SelecNoeudsDest");
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(d->isModal());
            EXPECT_EQ(d->windowTitle(), QString::fromUtf8("SélecNoeudsDest"));
            EXPECT_EQ(Controle<QLabel>(d, "SelecNoeuds")->text(),
                      QString::fromUtf8("Sélectionnez  le ou les noeuds de destination"));
            for (const char* c : {"EchAut", "EchVExp", "GareTGVVR", "GareTGVVC"})
              EXPECT_FALSE(Controle<QCheckBox>(d, c)->isChecked()) << c;
            Controle<QCheckBox>(d, "GareTGVVR")->click();
            // "Ok" closes this dialog and leads to the "Reseaux" box, which the second step
            // answers with "LectFich".
            t.Clique("SelecNoeudsDest", "SélecOk");
          },
          [&] { t.Clique("Reseaux", "LectFich"); }});
  ASSERT_TRUE(fs::exists(t.d / "NoeudVal.dat"));
  // Ticking "GareTGVVR" sets the matching destination criterion in the model.
  EXPECT_TRUE(t.m.CriteresAccessibilite.DestinationsGaresTGVVoieRapide);
  EXPECT_EQ(t.m.Valuation, "Temps");
  EXPECT_EQ(t.m.CalculChemins.Calcul.Valuation, "Temps");
}

TEST(SelecNoeudsDestQt, LongueursCochentLesCasesEtUneFoisCalculeDesDistances) {
  TFenetre t;
  // This item writes NoeudVal.dat and CoulNVal.dat and sets the valuation to "Distance", even
  // though its "Reseaux" box is answered with "ResAnnule".
  t.Lance("menTormelLongueurs", {[&] { t.Clique("Reseaux", "ResAnnule"); }});
  ASSERT_TRUE(fs::exists(t.d / "NoeudVal.dat"));
  ASSERT_TRUE(fs::exists(t.d / "CoulNVal.dat"));
  EXPECT_EQ(t.m.Valuation, "Distance");

  // The file is removed, so its absence afterwards shows that "Annuler" wrote nothing.
  fs::remove(t.d / "NoeudVal.dat");
  t.Lance("menNoeudProche", {[&] {
            QDialog* d = t.Dialogue("SelecNoeudsDest");
            for (const char* c : {"EchAut", "EchVExp", "GareTGVVR", "GareTGVVC"})
              EXPECT_TRUE(Controle<QCheckBox>(d, c)->isChecked()) << "set by the values item: " << c;
            t.Clique("SelecNoeudsDest", "SélecAnnule");
          }});
  EXPECT_FALSE(fs::exists(t.d / "NoeudVal.dat"));

  t.f.Action("menUneFois")->trigger();
  QApplication::processEvents();
  // The next "&Une fois" computes with the "Distance" valuation the values item left.
  EXPECT_EQ(t.m.CalculChemins.Calcul.Valuation, "Distance");
}

}  // namespace
