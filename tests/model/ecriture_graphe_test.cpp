/*
 * Tests the node and arc writers, SauveFichier* and EcritFichier*Integres. The test set is read,
 * written back and compared line by line or byte by byte, on disk in Windows-1252 with CR LF. A
 * value too wide for its column makes either writer refuse the whole file and leave any existing
 * file as it was, with one message naming the field. Further cases cover clock columns, the
 * connected-only filter, the path description format, unwritable folders and progress reporting.
 * Each test builds its fixture afresh: a test model, a temporary folder and the count filled by
 * each read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "model/fichiers_graphe.h"
#include "model/graphe.h"
#include "model/reseau_test.h"
#include "platform/texte.h"
#include "support/modele_test.h"

namespace {

struct TEcriture : ::testing::Test {
  TModeleTest t;
  TModele& m = t.m;
  TDossierTemporaire dossier;
  // Receives the number of records from each read call.
  int32_t nombre = 0;

  TEcriture() { FixeVitessesParDefaut(m); }

  void ChargeJeuDEssai() {
    // The reads fill the read copies, and InstalleCopieLue installs them in Noeuds and Arcs, which
    // the writers use.
    ASSERT_TRUE(LitFichierNoeuds(m, FichierGrapheTest("noeuds.dat"), m.NbNoeudsMax, nombre));
    ASSERT_TRUE(LitFichierArcs(m, FichierGrapheTest("arcs.dat"), m.NbArcsMax, nombre));
    InstalleCopieLue(m);
  }

  // The lines of a file as written (Windows-1252 on disk, UTF-8 here).
  static std::vector<std::string> Lignes(const std::string& chemin) {
    std::vector<std::string> l;
    LitLignesFichier(chemin, l);
    return l;
  }

  // Builds an arc from code 1 to code 2 directly in Arcs, with no nodes behind it. NbArcs stays
  // size - 1 because slot 0 is unused. The returned reference holds only until the next push_back.
  TArc& AjouteArcTravail(int16_t mode, float longueur, float temps, int16_t depart = 0, int16_t arrivee = 0) {
    TArc a;
    a.dblCodeDe = 1;
    a.dblCodeVers = 2;
    a.Mode = mode;
    a.Longueur = longueur;
    a.Temps = temps;
    a.HeureDepart = depart;
    a.HeureArrivee = arrivee;
    a.Jours = "0      ";
    m.Arcs.push_back(a);
    m.NbArcs = static_cast<int32_t>(m.Arcs.size()) - 1;
    return m.Arcs.back();
  }
};

// Both writers must reproduce the test set's node file byte for byte. The integrated one announces
// itself in panel 5, and neither shows a message.
TEST_F(TEcriture, NoeudsDuJeuDEssaiReecritsALIdentique) {
  ChargeJeuDEssai();
  const std::string original = LitOctets(FichierGrapheTest("noeuds.dat"));
  ASSERT_TRUE(SauveFichierNoeuds(m, dossier.Fichier("n1.dat")));
  EXPECT_EQ(LitOctets(dossier.Fichier("n1.dat")), original);
  ASSERT_TRUE(EcritFichierNoeudsIntegres(m, dossier.Fichier("n2.dat")));
  EXPECT_EQ(LitOctets(dossier.Fichier("n2.dat")), original);
  const auto& h = t.plateforme.historiquePanneau5;
  EXPECT_NE(std::find(h.begin(), h.end(), "Création du fichier des noeuds après intégration..."), h.end());
  EXPECT_TRUE(t.plateforme.messages.empty());
}

TEST_F(TEcriture, ArcsDuJeuDEssai) {
  ChargeJeuDEssai();
  // Names are cut to ten characters. In the fourth line, a departure of 2350 with an arrival of
  // 0030 crosses midnight.
  const std::vector<std::string> attendu = {
      "0000075056 0000045234 0007 0130.500 0152 0000 0000 0000000 001200 002000 Paris      Orléans   ",
      "0000045234 0000037261 0006 0110.000 0100 0000 0000 0000000 000000 000000 Orléans    Tours     ",
      "0000075056 0000045234 0004 0120.000 0105 0800 0905 0011111 004512 000500 Paris      Orléans   ",
      "0000045234 0000075056 0004 0120.000 0040 2350 0030 1111111 004513 000500 Orléans    Paris     ",
      "0000075056 0000037261 0003 0235.000 0115 0700 0815 1111100 008401 001000 Paris      Tours     ",
      "0000075056 0000075112 0091 0001.200 0024 0000 0000 0000000 000000 000000 Paris      Gare de Ly",
      "0000075112 0000091228 0811 0025.000 0308 0000 0000 0000000 000000 000000 Gare de Ly Évry-Courc",
      "0000091228 0000045234 0702 0110.000 0200 0000 0000 0000000 000300 000800 Évry-Courc Orléans   ",
      "0000099999 0000045287 0072 0012.000 0014 0000 0000 0000000 000000 000000               Saint-P",
  };
  ASSERT_TRUE(SauveFichierArcs(m, dossier.Fichier("a1.dat")));
  EXPECT_EQ(Lignes(dossier.Fichier("a1.dat")), attendu);
  ASSERT_TRUE(EcritFichierArcsIntegres(m, dossier.Fichier("a2.dat")));
  EXPECT_EQ(Lignes(dossier.Fichier("a2.dat")), attendu);
  // Windows-1252 and CR LF on disk.
  const std::string octets = LitOctets(dossier.Fichier("a1.dat"));
  EXPECT_NE(octets.find("Orl\xE9" "ans   \r\n"), std::string::npos);
  // Nine lines of 94 characters plus CR LF make 864 bytes; é is one byte in Windows-1252, so bytes
  // equal characters.
  EXPECT_EQ(octets.size(), 9u * (94 + 2));

  // Read back, the timetable and the clock columns are those of the start.
  LitFichierArcs(m, dossier.Fichier("a1.dat"), m.NbArcsMax, nombre);
  ASSERT_EQ(nombre, 9);
  // Read back, clock columns become minutes: 2350 gives 23 × 60 + 50 = 1430, 0030 gives 30, and
  // the time 0040 gives 40.
  EXPECT_EQ(m.ArcsLus[4].HeureDepart, 1430);
  EXPECT_EQ(m.ArcsLus[4].HeureArrivee, 30);
  EXPECT_FLOAT_EQ(m.ArcsLus[4].Temps, 40);
  EXPECT_EQ(m.ArcsLus[3].Jours, "11111  ");
}

// Rounding is half away from zero: x 12.3456 gives 0012.346, -0.0004 gives 0000.000 with no sign,
// the code 43.5 gives 44 on ten digits, and z keeps five decimals (-999.5 gives -999.50000).
TEST_F(TEcriture, ChiffresDesCoordonnees) {
  AjouteNoeud(m, "A", 42, 7, 12.3456, -12.3456, 1.234567);
  AjouteNoeud(m, "B", 43.5, 0, -0.0004, 9999.9994, -999.5);
  // The name column holds 50 characters and a space, so a 60-character name loses its last 10.
  m.Noeuds[2].Nom = std::string(10, 'b') + std::string(50, 'c');  // a 60-character name keeps 50
  ASSERT_TRUE(SauveFichierNoeuds(m, dossier.Fichier("n.dat")));
  const auto l = Lignes(dossier.Fichier("n.dat"));
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[1].substr(0, 51), std::string(10, 'b') + std::string(40, 'c') + " ");
  EXPECT_EQ(l[0].substr(51), "0000000042 00000007 0012.346 -012.346 0001.23457");
  EXPECT_EQ(l[1].substr(51), "0000000044 00000000 0000.000 9999.999 -999.50000");
  // The file written above is read back, so the rounded digits reach the read copy: X is 12.346
  // and the code 44.
  LitFichierNoeuds(m, dossier.Fichier("n.dat"), 10, nombre);
  EXPECT_FLOAT_EQ(m.NoeudsLus[1].X, 12.346f);
  EXPECT_FLOAT_EQ(m.NoeudsLus[1].Y, -12.346f);
  EXPECT_FLOAT_EQ(m.NoeudsLus[1].Z, 1.23457f);
  EXPECT_EQ(m.NoeudsLus[2].Code, 44);
}

// Each case breaks one field. Temps 6000 minutes is 100 hours, too wide for four hhmm characters,
// and -600 gives -1000.
TEST_F(TEcriture, ValeurQuiNeTientPasDansSaColonne) {
  struct Cas {
    std::function<void(TModele&)> prepare;
    bool arcs;
    const char* champ;
  };
  const Cas cas[] = {
      {[](TModele& m) { m.Noeuds[1].X = -1000; }, false, "du champ x "},
      {[](TModele& m) { m.Noeuds[1].Y = 10000; }, false, "du champ y "},
      {[](TModele& m) { m.Noeuds[1].Code = 12345678901.0; }, false, "du champ code "},
      {[](TModele& m) { m.Noeuds[1].Population = 100000000; }, false, "du champ population "},
      {[](TModele& m) { m.Noeuds[1].Z = 100000; }, false, "du champ z "},
      {[](TModele& m) { m.Arcs[1].Longueur = 10000; }, true, "du champ longueur "},
      {[](TModele& m) { m.Arcs[1].Temps = 6000; }, true, "du champ temps "},  // 100 hours
      {[](TModele& m) { m.Arcs[1].Temps = -600; }, true, "du champ temps "},  // -1000 hhmm
      {[](TModele& m) { m.Arcs[1].dblCodeVers = -1e10; }, true, "du champ code du noeud destination "},
      {[](TModele& m) { m.Arcs[1].NumeroLigne = 1000000; }, true, "du champ numéro de ligne "},
      {[](TModele& m) { m.Arcs[1].Mode = 10000; }, true, "du champ mode "},
      {[](TModele& m) { m.Arcs[1].Jours = "12345678"; }, true, "du champ jours "},
      {[](TModele& m) { m.Arcs[3].HeureDepart = 6000; }, true, "du champ heure de départ "},
  };
  for (const Cas& c : cas) {
    TModeleTest t2;
    TModele& m2 = t2.m;
    FixeVitessesParDefaut(m2);
    LitFichierNoeuds(m2, FichierGrapheTest("noeuds.dat"), 100, nombre);
    LitFichierArcs(m2, FichierGrapheTest("arcs.dat"), 100, nombre);
    InstalleCopieLue(m2);
    c.prepare(m2);
    // An existing file stays as it was.
    const std::string chemin = dossier.Ecrit("ancien.dat", "ancien\r\n");
    for (int ecrivain = 0; ecrivain < 2; ++ecrivain) {
      t2.plateforme.messages.clear();
      // Writer 0 is SauveFichier*, and writer 1 is the integrated writer.
      const bool ecrit = c.arcs ? (ecrivain == 0 ? SauveFichierArcs(m2, chemin) : EcritFichierArcsIntegres(m2, chemin))
                                : (ecrivain == 0 ? SauveFichierNoeuds(m2, chemin) : EcritFichierNoeudsIntegres(m2, chemin));
      EXPECT_FALSE(ecrit) << c.champ;
      EXPECT_EQ(LitOctets(chemin), "ancien\r\n") << c.champ;
      ASSERT_EQ(t2.plateforme.messages.size(), 1u) << c.champ;
      EXPECT_NE(t2.plateforme.messages[0].texte.find(c.champ), std::string::npos) << t2.plateforme.messages[0].texte;
      // An ended progress bar is checked for both arc writers, but for nodes only for the
      // integrated writer.
      if (c.arcs || ecrivain == 1) {
        EXPECT_FALSE(t2.plateforme.barre.back().first) << "progress ended";
      }
    }
  }
  // The whole message for one of them.
  ChargeJeuDEssai();
  // The full message names the node's index and code, the refused value, the field and its width
  // of 8, under the title "Erreur", and no file is created.
  m.Noeuds[2].X = -1000;
  EXPECT_FALSE(SauveFichierNoeuds(m, dossier.Fichier("n.dat")));
  EXPECT_EQ(t.plateforme.messages.back().texte,
            "Le fichier " + dossier.Fichier("n.dat") +
                " n'a pas été écrit :\nNoeud 2 (code 45234), la valeur -1000 du champ x ne tient pas dans ses 8 "
                "caractères.");
  EXPECT_EQ(t.plateforme.messages.back().titre, "Erreur");
  EXPECT_FALSE(std::filesystem::exists(dossier.Fichier("n.dat")));
}

TEST_F(TEcriture, HeuresEcritesCommeLues) {
  // A road arc keeps its clock columns as read (hhmm), not minutes.
  LitFichierArcs(m,
                 dossier.Ecrit("a.dat", LignesCrLf({
                                            LigneArc("0000000001", "0000000002", "0007", "0010.000", "0000", "0800",
                                                     "0900"),
                                            LigneArc("0000000001", "0000000002", "0004", "0100.000", "0130", "2500",
                                                     "0000"),
                                        })),
                 100, nombre);
  // The mode 4 arc's 2500 departure is reported while reading, yet it is still kept.
  ASSERT_EQ(nombre, 2);
  ASSERT_EQ(t.plateforme.messages.size(), 1u);  // the timetable error
  InstalleCopieLue(m);
  ASSERT_TRUE(SauveFichierArcs(m, dossier.Fichier("b.dat")));
  const auto l = Lignes(dossier.Fichier("b.dat"));
  ASSERT_EQ(l.size(), 2u);
  // Columns 42 to 50 hold departure and arrival, unchanged from the read, even for 2500.
  EXPECT_EQ(l[0].substr(41, 9), "0800 0900");
  EXPECT_EQ(l[1].substr(41, 9), "2500 0000");
  // The error shows again on the next read.
  LitFichierArcs(m, dossier.Fichier("b.dat"), 100, nombre);
  ASSERT_EQ(t.plateforme.messages.size(), 2u);
  EXPECT_EQ(t.plateforme.messages[1].texte, t.plateforme.messages[0].texte);
  // The road arc's 0800 stays 800, not 480 minutes.
  EXPECT_EQ(m.ArcsLus[1].HeureDepart, 800);
}

TEST_F(TEcriture, TempsNegatifSurQuatreCaracteres) {
  // A negative time keeps its sign in hhmm: -130 minutes is -2 h 10, written -210.
  AjouteArcTravail(7, 10, -130);   // hhmm -210
  AjouteArcTravail(7, 10, -5.4f);  // hhmm -5.4
  ASSERT_TRUE(EcritFichierArcsIntegres(m, dossier.Fichier("a.dat")));
  auto l = Lignes(dossier.Fichier("a.dat"));
  EXPECT_EQ(l[0].substr(36, 4), "-210");
  // -5.4 minutes becomes -005 within the four characters.
  EXPECT_EQ(l[1].substr(36, 4), "-005");
  ASSERT_TRUE(SauveFichierArcs(m, dossier.Fichier("b.dat")));
  // Both writers give the same lines.
  EXPECT_EQ(Lignes(dossier.Fichier("b.dat")), l);
}

TEST_F(TEcriture, ArcsConnectesSeulement) {
  ChargeJeuDEssai();
  m.EcritArcsConnectes = true;
  ASSERT_TRUE(SauveFichierArcs(m, dossier.Fichier("a.dat")));
  EXPECT_EQ(Lignes(dossier.Fichier("a.dat")).size(), 8u);  // arc 9 has no origin node
  ASSERT_TRUE(EcritFichierArcsIntegres(m, dossier.Fichier("b.dat")));
  // The integrated writer ignores EcritArcsConnectes and writes all nine arcs.
  EXPECT_EQ(Lignes(dossier.Fichier("b.dat")).size(), 9u);
}

TEST_F(TEcriture, DescriptionDuChemin) {
  ChargeJeuDEssai();
  // A second node with the code of Orléans: the last one names the step.
  AjouteNoeud(m, "Orléans Centre", 45234, 0, 0, 0, 0);
  // Builds a path step holding only the two codes, the mode and a value in Temps.
  const auto etape = [](double de, double vers, int16_t mode, float valeur) {
    TArc e;
    e.dblCodeDe = de;
    e.dblCodeVers = vers;
    e.Mode = mode;
    e.Temps = valeur;
    return e;
  };
  m.ArcsChemin = {TArc{}, etape(75056, 45234, 7, 90), etape(45234, 37261, 6, 60), etape(4, 5, 6, 0)};
  m.NbArcsChemin = 3;
  m.Valuation = "Temps";
  // With true and a count, the integrated writer writes the path's first count steps in the
  // description format: codes, mode, two numeric columns, six spaces and two 20-character names. A
  // count of 2 writes two lines even though NbArcsChemin is 3.
  ASSERT_TRUE(EcritFichierArcsIntegres(m, dossier.Fichier("Descrip0.dat"), true, 2));
  EXPECT_EQ(Lignes(dossier.Fichier("Descrip0.dat")),
            (std::vector<std::string>{
                "0000075056 0000045234 0007 0105.000 0130" + std::string(6, ' ') + TexteFixe("Paris", 20) + " " +
                    TexteFixe("Orléans Centre", 20),
                "0000045234 0000037261 0006 0110.000 0100" + std::string(6, ' ') + TexteFixe("Orléans Centre", 20) +
                    " " + TexteFixe("Tours", 20),
            }));
  m.Valuation = "Distance";  // the values are kilometres
  m.ArcsChemin[1].Temps = 105;
  // A count of 3 takes the third step, whose codes 4 and 5 match no node.
  ASSERT_TRUE(EcritFichierArcsIntegres(m, dossier.Fichier("Descrip0.dat"), true, 3));
  const auto l = Lignes(dossier.Fichier("Descrip0.dat"));
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].substr(0, 41), "0000075056 0000045234 0007 0105.000 0130 ");
  // Unknown codes leave both names blank, so 6 + 20 + 1 + 20 spaces follow the time column.
  EXPECT_EQ(l[2], "0000000004 0000000005 0006 0000.000 0000" + std::string(6 + 41, ' '));
  // A description line is 87 characters, against 94 for an arc line.
  EXPECT_EQ(NbCaracteres(l[0]), 87u);
  // With a count equal to NbArcs, still the description.
  m.ArcsChemin.resize(static_cast<std::size_t>(m.NbArcs) + 1, etape(1, 2, 7, 1));
  ASSERT_TRUE(EcritFichierArcsIntegres(m, dossier.Fichier("Descrip0.dat"), true, m.NbArcs));
  EXPECT_EQ(NbCaracteres(Lignes(dossier.Fichier("Descrip0.dat"))[0]), 87u);
}

TEST_F(TEcriture, FichierImpossibleAEcrire) {
  ChargeJeuDEssai();
  // The folder "absent" is never made, so opening the file fails.
  const std::string chemin = dossier.Fichier("absent/n.dat");
  EXPECT_FALSE(SauveFichierNoeuds(m, chemin));
  EXPECT_FALSE(SauveFichierArcs(m, chemin));
  // Each writer shows its own message.
  ASSERT_EQ(t.plateforme.messages.size(), 2u);
  EXPECT_EQ(t.plateforme.messages[0].texte,
            "Impossible d'écrire le fichier : " + chemin + "\rLe dossier n'existe pas.");
  EXPECT_EQ(t.plateforme.messages[0].titre, "Erreur");
}

TEST_F(TEcriture, ProgressionDesArcs) {
  ChargeJeuDEssai();
  ASSERT_TRUE(SauveFichierArcs(m, dossier.Fichier("a.dat")));
  // Panel 5 ends cleared after showing the arc-file text, and the progress bar ends turned off.
  EXPECT_EQ(t.plateforme.historiquePanneau5.back(), "");
  EXPECT_NE(std::find(t.plateforme.historiquePanneau5.begin(), t.plateforme.historiquePanneau5.end(),
                      "Création du fichier d'arcs..."),
            t.plateforme.historiquePanneau5.end());
  EXPECT_FALSE(t.plateforme.barre.back().first);
}

}  // namespace
