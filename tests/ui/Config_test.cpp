// The printed configuration read back by an independent PDF reader: every
// title, caption and value whole, no two words laid over each other, none
// too small to read.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPrinter>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <vector>

#include "display/configuration_graphe.h"
#include "support/dossier_temporaire.h"
#include "support/fenetre_test.h"
#include "ui/VyrZek.h"

namespace {

struct TMot {
  QString texte;
  QRectF boite;  // points
};

QString SansBlancs(QString s) { return s.remove(QRegularExpression(QStringLiteral("\\s"))); }

// The words of the PDF with their boxes, as pdftotext places them.
std::vector<TMot> MotsDuPdf(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  p.waitForFinished(30000);
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  static const QRegularExpression mot(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  std::vector<TMot> mots;
  for (auto it = mot.globalMatch(html); it.hasNext();) {
    const auto t = it.next();
    const QPointF haut(t.captured(1).toDouble(), t.captured(2).toDouble());
    const QPointF bas(t.captured(3).toDouble(), t.captured(4).toDouble());
    QString texte = t.captured(5);
    texte.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
        .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    // Ligatures back into their letters.
    mots.push_back({texte.normalized(QString::NormalizationForm_KC), QRectF(haut, bas)});
  }
  return mots;
}

TEST(ConfigQt, ImpressionEntiereEtLisible) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  TDossierTemporaire dossier;
  VyrZek f;
  TModele& m = f.Modele();
  ASSERT_TRUE(ChargeReseauEurope(m, dossier.Chemin()));
  // A data set in a deep folder, as a planner keeps them: the names are far
  // longer than their boxes.
  m.ConfigurationGraphe.FichierNoeudsACharger =
      "/home/planificateur/Etudes de transport/Europe 2026/Scenario de reference/noeuds/n157eu.dat";
  m.ConfigurationGraphe.FichierArcsACharger =
      "/home/planificateur/Etudes de transport/Europe 2026/Scenario de reference/arcs/a157eu01.dat";
  m.ConfigurationGraphe.AvecMissions = "OUI";
  AfficheConfigurationGraphe(m);
  const TPanneauConfiguration& panneau = m.ConfigurationGraphe.Config;
  ASSERT_EQ(panneau.Texte("PopulationTotale").size(), 12u) << panneau.Texte("PopulationTotale");

  const QString pdf = QString::fromStdString(dossier / "config.pdf");
  f.ChoisitImprimante = [&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    return true;
  };
  f.Action("menPrintConfig")->trigger();
  const std::vector<TMot> mots = MotsDuPdf(pdf);
  ASSERT_FALSE(mots.empty());

  QString page;
  for (const TMot& mot : mots) page += mot.texte;
  page = SansBlancs(page);
  EXPECT_TRUE(page.contains(QStringLiteral("CONFIGURATIONDUGRAPHE")));
  // Whole: the text in its order, and no word cut in pieces (a long file
  // name may only wrap after one of its separators).
  const QRegularExpression separateurs(QStringLiteral("[\\s/]+"));
  for (const TBoiteConfiguration& b : panneau.Boites) {
    const QString texte = QString::fromStdString(b.Texte);
    EXPECT_TRUE(page.contains(SansBlancs(texte))) << b.Nom << ": " << b.Texte;
    for (const QString& morceau : texte.split(separateurs, Qt::SkipEmptyParts))
      EXPECT_TRUE(std::any_of(mots.begin(), mots.end(), [&](const TMot& mot) { return mot.texte.contains(morceau); }))
          << b.Nom << ": \"" << morceau.toStdString() << "\" is cut";
  }

  for (std::size_t i = 0; i < mots.size(); ++i) {
    EXPECT_GE(mots[i].boite.height(), 6.0)
        << "too small to read: " << mots[i].texte.toStdString() << " (" << mots[i].boite.height() << " pt high)";
    for (std::size_t j = i + 1; j < mots.size(); ++j) {
      const QRectF commun = mots[i].boite.intersected(mots[j].boite);
      // Neighbouring lines may touch by a hair; words must not share ink.
      EXPECT_FALSE(commun.width() > 0.5 && commun.height() > 1.0)
          << mots[i].texte.toStdString() << " over " << mots[j].texte.toStdString();
    }
  }
}

}  // namespace
