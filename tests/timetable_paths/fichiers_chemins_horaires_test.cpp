/*
 * Tests the writers of timetable path files and the train counts taken from the same list. Entries
 * go into CheminsHoraires.Chem through Ajoute; CreeFichierChem is then checked column by column on
 * a small list, on an empty list, and against CreeFichierChemSimple on a large random list,
 * including the progress each one reports. CalculeTrainsSortants and CalculeTrainsEntrants count
 * distinct passages per node into ValeursIndicateur. EcritFichierCheminsParPaire is checked after
 * a Floyd timetable run and refused without one. Expected files are compared byte for byte, with
 * CRLF line ends.
 */
#include "timetable_paths/fichiers_chemins_horaires.h"

#include <gtest/gtest.h>

#include <random>

#include "support/dossier_temporaire.h"
#include "support/modele_test.h"
#include "timetable_paths/dijkstra_horaire.h"
#include "timetable_paths/dijkstra_preparation.h"
#include "timetable_paths/enregistrements_chemins.h"
#include "timetable_paths/floyd_horaire.h"
#include "timetable_paths/reseau_horaire.h"
#include "timetable_paths/resultats_horaires.h"

namespace {

// Sets only the pair, value, times and mode; every other field keeps the default of a fresh TChem,
// and the tests change it where a column needs it.
TChem Entree(int de, int vers, float valeur, int16_t depart, int16_t arrivee, int16_t mode) {
  TChem c;
  c.NoeudDe = static_cast<int16_t>(de);
  c.NoeudVers = static_cast<int16_t>(vers);
  c.Valeur = valeur;
  c.HeureDepart = depart;
  c.HeureArrivee = arrivee;
  c.ModeChemin = mode;
  return c;
}

void Ajoute(TModele& m, const TChem& c) {
  m.CheminsHoraires.Chem.push_back(c);
  // NbChem is kept at the vector's size minus one after each push.
  m.CheminsHoraires.NbChem = static_cast<int32_t>(m.CheminsHoraires.Chem.size()) - 1;
}

TEST(CreeFichierChem, Colonnes) {
  TModeleTest t;
  TDossierTemporaire dossier;
  ConstruitReseau(t.m, 3, {});
  t.m.Environnement.SeparateurDecimal = ',';
  VideTableauChem(t.m);
  // Past midnight, a seven-digit train, points at positions 1 and 2.
  TChem a = Entree(1, 2, 12.5f, 1430, 1460, 4141);
  a.SequenceModale = SequenceDeTexte("TC");
  a.PremierTrain = 1234567;
  a.NbChangements = 1;
  a.TempsCorrespondances = 5;
  a.NoeudsCorrespondance = {3, 2, 0, 0};
  a.HeuresCorrespondance = {5, 12, 0, 0};
  Ajoute(t.m, a);
  Ajoute(t.m, Entree(2, 3, 32000, 32000, 32000, 0));  // no path: left out
  // A value of 10000 or more, mode 0, the only point at position 2.
  TChem c = Entree(2, 1, 10000.5f, 480, 545, 0);
  c.PremierTrain = 12;
  c.DernierTrain = 12;
  c.NoeudsCorrespondance = {3, 2, 0, 0};
  c.HeuresCorrespondance = {0, 7, 0, 0};
  Ajoute(t.m, c);
  Ajoute(t.m, Entree(3, 1, 31999.9f, 600, 610, 3));  // just below 32000

  ASSERT_TRUE(CreeFichierChem(t.m, dossier.Fichier("f.dat")));
  // Station names are padded to twenty characters.
  const std::string n1 = "Gare 1              ", n2 = "Gare 2              ", n3 = "Gare 3              ";
  // Traced from the entries: 1430 and 1460 print as 23:50 and 24:20, so times past midnight run
  // beyond 24:00; the duration 00:30 is arrival minus departure; 12.5 prints as 0012,500 with the
  // comma separator; 10000.5 overflows its eight-character field and runs into the wait before it;
  // the entry valued 32000 gets no line; the wait-0 point of the third entry is not listed;
  // 31999.9 is still written.
  const std::string attendu =
      n1 + " " + n2 + " 23:50 24:20 4141 TC       00:30 00:05 0012,500 1234567     00 0000000010 0000000020   1 " +
      "Gare 3     00:05  0000000030 Gare 2     00:12 0000000020\r\n" +
      n2 + " " + n1 + " 08:00 09:05      " + "         01:05 00:0010000,500     12     12 0000000020 0000000010   0 " +
      " Gare 2     00:07 0000000020\r\n" +
      n3 + " " + n1 + " 10:00 10:10    3          00:10 00:0031999,900     00     00 0000000030 0000000010   0 \r\n";
  EXPECT_EQ(dossier.Lit("f.dat"), attendu);
}

TEST(CreeFichierChem, ListeVide) {
  TModeleTest t;
  TDossierTemporaire dossier;
  ConstruitReseau(t.m, 2, {});
  VideTableauChem(t.m);
  ASSERT_TRUE(CreeFichierChem(t.m, dossier.Fichier("f.dat")));
  // An empty list still succeeds and leaves a zero-byte file.
  EXPECT_EQ(dossier.Lit("f.dat"), "");
}

// The lines made by slices on the threads of a run are the line-by-line
// file, with the same progress: a list longer than one round of slices,
// entries of no path, of nodes outside the graph, of every time sign, and
// a count below the list's length.
TEST(CreeFichierChem, ParTranchesCommeLigneALigne) {
  // A fixed seed makes the 17000 entries the same on every run.
  std::mt19937 alea(110);
  TModeleTest a, b;
  TDossierTemporaire dossier;
  // Both models are built the same way, with a sixth node whose name holds an accented letter.
  for (TModeleTest* t : {&a, &b}) {
    ConstruitReseau(t->m, 5, {});
    AjouteNoeud(t->m, "Gare é", 60, 0, 6, 6, 0);
    t->m.Environnement.SeparateurDecimal = ',';
    VideTableauChem(t->m);
  }
  // Only model a goes through Dijkstra, so the two writers also start from models in different
  // states.
  ASSERT_TRUE(PrepareDijkstra(a.m));
  ASSERT_TRUE(CalculeDijkstraDepuisTousNoeuds(a.m, 480, 2));
  // Times fall between -500 and 2499 minutes, so both negative times and times past midnight
  // occur.
  auto heure = [&] { return static_cast<int16_t>(static_cast<int>(alea() % 3000) - 500); };
  for (int k = 0; k < 17000; ++k) {
    // Nodes 0 to 7 include indices outside the six-node graph, and one value in nine is 32000, an
    // entry of no path.
    TChem c = Entree(static_cast<int>(alea() % 8), static_cast<int>(alea() % 8),
                     alea() % 9 == 0 ? 32000.f : static_cast<float>(alea() % 400000) / 8, heure(), heure(),
                     static_cast<int16_t>(alea() % 5 == 0 ? 0 : 4141));
    c.SequenceModale = SequenceDeTexte(alea() % 2 ? "TC" : "M");
    c.PremierTrain = alea() % 100000;
    c.DernierTrain = alea() % 1000;
    c.NbChangements = static_cast<int16_t>(alea() % 4);
    c.TempsCorrespondances = heure();
    for (int p = 0; p < 4; ++p)
      if (alea() % 3 == 0) {
        c.NoeudsCorrespondance[p] = static_cast<int16_t>(1 + alea() % 6);
        c.HeuresCorrespondance[p] = static_cast<int16_t>(alea() % 90);
      }
    for (TModeleTest* t : {&a, &b}) Ajoute(t->m, c);
  }
  for (TModeleTest* t : {&a, &b}) {
    // Lowering NbChem by 7 leaves the last entries of the vector out of both files.
    t->m.CheminsHoraires.NbChem -= 7;
    // Progress records are cleared so that only what the two writers report is compared.
    t->plateforme.barre.clear();
    t->plateforme.historiquePanneau5.clear();
  }
  ASSERT_TRUE(CreeFichierChem(a.m, dossier.Fichier("rapide.dat")));
  ASSERT_TRUE(CreeFichierChemSimple(b.m, dossier.Fichier("simple.dat")));
  const std::string rapide = dossier.Lit("rapide.dat");
  EXPECT_EQ(rapide, dossier.Lit("simple.dat"));
  // The accented name comes out as the single byte 0xE9.
  EXPECT_NE(rapide.find("Gare \xE9"), std::string::npos);
  EXPECT_EQ(a.plateforme.barre, b.plateforme.barre);
  EXPECT_EQ(a.plateforme.historiquePanneau5, b.plateforme.historiquePanneau5);
}

// Traced: leaving node 5, the two fer entries at 480 count once and the 481 entry of mode 41 once
// more, giving 2; node 4 counts only its fer entry, since mode 3 is not counted. Entering node 2,
// arrivals 1470 and 30 differ, giving 2; node 3 counts only the mode-41 arrival. Index 0 of
// ValeursIndicateur stays 0.
TEST(CalculeTrains, PassagesDistinctsParNoeud) {
  TModeleTest t;
  ConstruitReseau(t.m, 5, {});
  VideTableauChem(t.m);
  const int16_t fer = t.m.CheminFer;
  Ajoute(t.m, Entree(5, 1, 10, 480, 500, fer));
  Ajoute(t.m, Entree(5, 2, 10, 480, 1470, fer));  // same departure from 5: one train
  Ajoute(t.m, Entree(5, 3, 10, 481, 30, 41));     // a minute later: another
  Ajoute(t.m, Entree(4, 2, 10, 480, 30, fer));    // 00:30 of the day, not of the next
  Ajoute(t.m, Entree(4, 3, 10, 490, 530, 3));     // one rail mode alone: not counted
  CalculeTrainsSortants(t.m);
  EXPECT_EQ(t.m.CalculChemins.ValeursIndicateur, (std::vector<double>{0, 0, 0, 0, 1, 2}));
  CalculeTrainsEntrants(t.m);
  EXPECT_EQ(t.m.CalculChemins.ValeursIndicateur, (std::vector<double>{0, 1, 2, 1, 0, 0}));
}

// Traced at reference 480: 1 to 2 is the walk, value 12, 08:00 to 08:12. 1 to 3 walks from 08:08
// to catch the 08:20 train and arrives at 08:50, with Gare 2 as a connection of wait 0000; its
// value 13 is the walk's 12 plus the 1 shown for 2 to 3. Pairs leaving node 3, and each node to
// itself, get no line. Times print as HHMM.
TEST(EcritFichierCheminsParPaire, MeilleurCheminDeChaquePaire) {
  TModeleTest t;
  TDossierTemporaire dossier;
  // 1 --walk 12-- 2 ==TGV 8:20-8:50==> 3
  ConstruitReseau(t.m, 3, {{1, 2, kModeMarche, 12, 0, 0, 0, 12}, {2, 3, kModeTGV, 30, 500, 530, 7}});
  t.m.Environnement.SeparateurDecimal = '.';
  t.m.Valuation = "Horaires";
  t.m.Options.AlgoDijkstra = false;
  t.m.Options.AlgoFloyd = true;
  t.m.HeureReference = 480;
  ASSERT_TRUE(PrepareFloydHorairesDepart(t.m));
  CalculeFloydHorairesDepart(t.m);
  ASSERT_TRUE(EcritFichierCheminsParPaire(t.m, dossier.Fichier("nCMin000.dat")));
  // One blank sixteen-character field; each unused connection on a line takes one, so a line with
  // no connection has four.
  const std::string vide = " " + std::string(15, ' ');
  EXPECT_EQ(dossier.Lit("nCMin000.dat"),
            "Gare 1     Gare 2     0012.000  0800 0812" + vide + vide + vide + vide + "\r\n" +
                "Gare 1     Gare 3     0013.000  0808 0850 Gare 2     0000" + vide + vide + vide + "\r\n" +
                "Gare 2     Gare 1     0012.000  0800 0812" + vide + vide + vide + vide + "\r\n" +
                "Gare 2     Gare 3     0001.000  0820 0850" + vide + vide + vide + vide + "\r\n");
}

// Without a timetable Floyd run the writer returns false, shows exactly this one message, and the
// file read back is empty.
TEST(EcritFichierCheminsParPaire, RefuseSansCalculHoraire) {
  TModeleTest t;
  TDossierTemporaire dossier;
  ConstruitReseau(t.m, 3, {{1, 2, kModeMarche, 12}});
  EXPECT_FALSE(EcritFichierCheminsParPaire(t.m, dossier.Fichier("nCMin000.dat")));
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte,
            "La liste des chemins par paire vient des chemins minimaux horaires, qui n'ont pas été calculés.");
  EXPECT_EQ(dossier.Lit("nCMin000.dat"), "");
}

}  // namespace
