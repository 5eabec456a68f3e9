// The statistics dialog's wiring: opened by the node-value items and by
// "&Statistiques et cartographie...", its boxes go to the core and back,
// "Fermer" only hides it, and "BMP" writes a bitmap.
#include "ui/Statistiques.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "thematic/fixtures_valeurs.h"
#include "support/fenetre_test.h"
#include "ui/VyrZek.h"

namespace {

// Answers the next file chooser with the path.
void ChoisiraLeFichier(const std::string& chemin) {
  QTimer::singleShot(0, [chemin] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    d->selectFile(QString::fromStdString(chemin));
    static_cast<QDialog*>(d)->accept();
  });
}

void Tape(QLineEdit* e, const char* texte) {
  e->selectAll();
  QTest::keyClicks(e, QString::fromUtf8(texte));
}

TEST(Statistiques, FichiersNoeudValeurPuisClassesBornesEtBMP) {
  TDossierTemp d;
  VyrZek f;
  TModele& m = f.Modele();
  AjouteNoeuds(m, {1, 2, 3});
  m.NbNoeudsMax = 10;
  const std::string f1 = d.Ecrit("v1.dat", {"1 10 A", "2 30 B", "3 20 C"});
  const std::string f2 = d.Ecrit("v2.dat", {"1 5 A", "2 6 B", "3 7 C"});
  m.RepertoireNoeudVal = d.Chemin();
  m.RepertoireRacine = d.Chemin();
  m.RepertoireImages = d.Chemin();
  m.FichierNoeudVal2 = d.Chemin() + "/stm313.dat";
  f.show();

  ChoisiraLeFichier(f1);
  f.Action("menFichierCodeValeur1")->trigger();
  ChoisiraLeFichier(f2);
  f.Action("menFichierCodeValeur2")->trigger();
  QApplication::processEvents();

  TStatistiques* s = f.Statistiques();
  ASSERT_TRUE(s->isVisible());
  EXPECT_FALSE(s->isModal());
  EXPECT_EQ(Controle<QLineEdit>(s, "Text3")->text().toStdString(), f1);
  EXPECT_EQ(Controle<QLineEdit>(s, "Text4")->text().toStdString(), f2);
  EXPECT_EQ(f.Action("menFichierCodeValeur1")->text().toStdString(), "Numéro &1 (état final : " + f1 + ")...");
  EXPECT_EQ(f.Action("menFichierCodeValeur2")->text().toStdString(), "Numéro &2 (état initial : " + f2 + ")...");
  EXPECT_EQ(Controle<QLineEdit>(s, "Text5")->text(), QStringLiteral(" 1"));

  // Three classes, then a bound typed into the second box.
  Tape(Controle<QLineEdit>(s, "Text5"), "3");
  EXPECT_EQ(m.Affichage.NbClasses, 3);
  EXPECT_TRUE(Controle<QLineEdit>(s, "Borne4")->isVisibleTo(s));
  EXPECT_FALSE(Controle<QLineEdit>(s, "Borne5")->isVisibleTo(s));
  Tape(Controle<QLineEdit>(s, "Borne1"), "0");
  Tape(Controle<QLineEdit>(s, "Borne2"), "6.5");
  Tape(Controle<QLineEdit>(s, "Borne3"), "100");
  EXPECT_EQ(m.Affichage.Classes[1].BorneSup, 6.5f);
  EXPECT_EQ(m.Affichage.Classes[2].BorneInf, 6.5f);
  // Value 2 is the one shown (5, 6, 7): two in class 1, one in class 2.
  ASSERT_EQ(s->Serie()->barSets().size(), 1);
  const QBarSet* barres = s->Serie()->barSets().first();
  ASSERT_EQ(barres->count(), 3);
  EXPECT_EQ(barres->at(0), 2);
  EXPECT_EQ(barres->at(1), 1);
  EXPECT_EQ(barres->at(2), 0);

  // Closed and opened again: every control as it was.
  Controle<QTabWidget>(s, "SSTab1")->setCurrentIndex(0);
  Tape(Controle<QLineEdit>(s, "NomFichBMP"), "essai.bmp");
  Controle<QPushButton>(s, "btnFermer")->click();
  EXPECT_FALSE(s->isVisible());
  f.Action("menStatistiques")->trigger();
  EXPECT_TRUE(s->isVisible());
  EXPECT_EQ(f.Statistiques(), s);
  EXPECT_EQ(Controle<QTabWidget>(s, "SSTab1")->currentIndex(), 0);
  EXPECT_EQ(Controle<QLineEdit>(s, "Text5")->text(), QStringLiteral(" 3"));
  EXPECT_EQ(Controle<QLineEdit>(s, "Borne2")->text(), QStringLiteral("6.5"));
  EXPECT_EQ(Controle<QLineEdit>(s, "NomFichBMP")->text(), QStringLiteral("essai.bmp"));
  EXPECT_EQ(m.Affichage.Classes[2].BorneInf, 6.5f);

  Controle<QPushButton>(s, "Command3D3")->click();
  const QImage image(QString::fromStdString(d.Chemin() + "/essai.bmp"));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), static_cast<int>(m.Affichage.Ima->Largeur()));
  EXPECT_EQ(image.height(), static_cast<int>(m.Affichage.Ima->Hauteur()));

  // Escape closes as "Fermer" does.
  QTest::keyClick(s, Qt::Key_Escape);
  EXPECT_FALSE(s->isVisible());
}

TEST(Statistiques, BandesDessineesSurLeFormulaire) {
  VyrZek f;
  TModele& m = f.Modele();
  m.Valeurs.ArcsVal1.assign(4, TArcValeur{});
  m.Valeurs.NbArcsVal1 = 3;
  for (int i = 1; i <= 3; ++i) m.Valeurs.ArcsVal1[i].Valeur = 10.0 * i;
  f.Action("menStatistiques")->trigger();
  TStatistiques* s = f.Statistiques();
  Controle<QAbstractButton>(s, "ArcVale1")->click();
  EXPECT_EQ(Controle<QLineEdit>(s, "Text1")->text(), QStringLiteral(" 10"));
  EXPECT_EQ(Controle<QLineEdit>(s, "Text2")->text(), QStringLiteral(" 30"));
  // The blue minimum line at x = 2 of the distribution strip.
  EXPECT_EQ(s->Picture2().Image().pixelColor(2, 10), QColor(0, 0, 128));
  Controle<QPushButton>(s, "Command3D4")->click();  // slot 2 empty: every value negated
  EXPECT_EQ(Controle<QLineEdit>(s, "Text1")->text(), QStringLiteral("-30"));
}

}  // namespace
