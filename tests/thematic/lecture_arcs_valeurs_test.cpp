/*
 * Checks reading arc-value files and matching their codes to nodes. LitFichierArcValeur1 and 2
 * read lines into ArcsVal1 or ArcsVal2 from index 1, using columns fixed on the file's first line.
 * They drop null values and blank lines and stop without a message at NbArcsValMax. A failure
 * throws ErreurLectureValeurs and leaves the count as it was. IndexeArcVal1 and 2 then look up
 * each record's two codes among the model's nodes and write how many records were not found to
 * panel 5. The last tests check that the array follows the file's size and that a failed
 * allocation keeps the earlier records.
 */
#include <gtest/gtest.h>

#include <limits>

#include "support/echec_allocation.h"
#include "support/modele_test.h"
#include "thematic/fixtures_valeurs.h"
#include "thematic/lecture_valeurs.h"

namespace {

// The system writer's value layout: 20 integer digits, a point and 20 decimals, here 12.5.
const std::string kValeur = "00000000000000000012.50000000000000000000";

// One case: a first line, and the codes and value that must be read from it.
struct CasPremiereLigne {
  const char* nom;
  std::string ligne;
  double de, vers, valeur;
};

// Each file holds the line twice: the first line fixes the columns, the
// second is read by them.
TEST(LectureArcsValeurs, ColonnesTrouveesSurLaPremiereLigne) {
  const std::vector<CasPremiereLigne> cas = {
      {"disposition de l'écrivain", LigneArcVal(12, "PARIS", 34, "LYON", kValeur), 12, 34, 12.5},
      {"valeur négative de l'écrivain", LigneArcVal(12, "PARIS", 34, "LYON", "-" + kValeur.substr(1)), 12, 34, -12.5},
      {"chiffre dans le nom d'origine", LigneArcVal(12, "PARIS 2E ARR", 34, "LYON", kValeur), 12, 34, 12.5},
      {"nom d'origine commençant par un chiffre", LigneArcVal(12, "3 VALLEES", 34, "LYON", kValeur), 12, 34, 12.5},
      {"virgule décimale de l'écrivain",
       LigneArcVal(12, "PARIS", 34, "LYON", "00000000000000000012,50000000000000000000"), 12, 34, 12.5},
      {"codes de 5 chiffres", "00012 00034" + std::string(18, ' ') + "25.5", 12, 34, 25.5},
      {"code destination de 10 chiffres sans zéro", "0000000001 1234567890" + std::string(18, ' ') + "7", 1, 1234567890,
       7},
      {"texte avant le premier code", "  A 0000000012 B 0000000034" + std::string(18, ' ') + "3", 12, 34, 3},
  };
  for (const auto& c : cas) {
    // A fresh model and folder for each case, so no case sees another's records.
    TModeleValeurs t;
    TDossierTemp d;
    LitFichierArcValeur1(t.m, d.Ecrit("a.dat", {c.ligne, c.ligne}));
    const TValeurs& v = t.m.Valeurs;
    ASSERT_EQ(v.NbArcsVal1, 2) << c.nom;
    for (int i = 1; i <= 2; ++i) {
      EXPECT_EQ(v.ArcsVal1[i].dblCodeDe, c.de) << c.nom;
      EXPECT_EQ(v.ArcsVal1[i].dblCodeVers, c.vers) << c.nom;
      EXPECT_DOUBLE_EQ(v.ArcsVal1[i].Valeur, c.valeur) << c.nom;
      // Each record read starts red and shown, with IndiceDe 0 until indexing runs.
      EXPECT_EQ(v.ArcsVal1[i].Couleur, RGB(255, 0, 0)) << c.nom;
      EXPECT_TRUE(v.ArcsVal1[i].Affiche) << c.nom;
      EXPECT_EQ(v.ArcsVal1[i].IndiceDe, 0) << c.nom;
    }
  }
}

TEST(LectureArcsValeurs, SansLaDispositionDeLEcrivainUnChiffreDuNomDevientLaDestination) {
  TModeleValeurs t;
  TDossierTemp d;
  // Five-digit codes: the "2" of the name ends the second number.
  const std::string l = "00012 A2 00034" + std::string(24, ' ') + "9";
  // No name and value columns are recognised here, so columns found by counting digits cut into
  // the name.
  LitFichierArcValeur1(t.m, d.Ecrit("a.dat", {l}));
  ASSERT_EQ(t.m.Valeurs.NbArcsVal1, 1);
  EXPECT_EQ(t.m.Valeurs.ArcsVal1[1].dblCodeVers, 12);  // columns 4-8: "12 A2"
}

TEST(LectureArcsValeurs, ValeursNullesEtLignesVidesAbandonnees) {
  TModeleValeurs t;
  TDossierTemp d;
  const std::string zero = "00000000000000000000.00000000000000000000";
  const std::vector<std::string> lignes = {
      LigneArcVal(1, "A", 2, "B", zero),  // first line, dropped
      LigneArcVal(1, "A", 3, "C", "00000000000000000003.00000000000000000000"),
      "",
      LigneArcVal(2, "B", 3, "C", zero),
      LigneArcVal(3, "C", 1, "A", "-0000000000000000004.00000000000000000000"),
      LigneArcVal(3, "C", 2, "B", zero),  // last line, dropped
  };
  LitFichierArcValeur2(t.m, d.Ecrit("a.dat", lignes));
  const TValeurs& v = t.m.Valeurs;
  // Of six lines, the blank one and the three zero values are dropped, leaving only 3 and -4.
  ASSERT_EQ(v.NbArcsVal2, 2);
  EXPECT_EQ(v.ArcsVal2[1].dblCodeVers, 3);
  EXPECT_EQ(v.ArcsVal2[1].Valeur, 3);
  EXPECT_EQ(v.ArcsVal2[2].dblCodeDe, 3);
  EXPECT_EQ(v.ArcsVal2[2].Valeur, -4);
  // The array holds slot 0 and the two records, with no room kept beyond them.
  EXPECT_EQ(v.ArcsVal2.size(), 3u) << "the records read and nothing above them";
}

TEST(LectureArcsValeurs, PlafondNbArcsValMaxSansMessage) {
  TModeleValeurs t;
  TDossierTemp d;
  // A limit of 2 against four lines: reading stops after two records and shows no message. The
  // array is then 3 long, counting slot 0.
  t.m.NbArcsValMax = 2;
  std::vector<std::string> lignes;
  for (int i = 1; i <= 4; ++i) lignes.push_back(LigneArcVal(i, "A", i + 1, "B", kValeur));
  LitFichierArcValeur1(t.m, d.Ecrit("a.dat", lignes));
  EXPECT_EQ(t.m.Valeurs.NbArcsVal1, 2);
  EXPECT_EQ(t.m.Valeurs.ArcsVal1.size(), 3u);
  EXPECT_EQ(t.m.Valeurs.ArcsVal1[2].dblCodeDe, 2);
  EXPECT_TRUE(t.plateforme.messages.empty());
}

TEST(LectureArcsValeurs, UneRelectureRecreeLeTableau) {
  TModeleValeurs t;
  TDossierTemp d;
  LitFichierArcValeur1(t.m,
                       d.Ecrit("a.dat", {LigneArcVal(1, "A", 2, "B", kValeur), LigneArcVal(2, "B", 3, "C", kValeur)}));
  // Flags set on the first file's records must not survive the reread.
  t.m.Valeurs.ArcsVal1[1].Apparie = true;
  t.m.Valeurs.ArcsVal1[2].Apparie = true;
  LitFichierArcValeur1(t.m, d.Ecrit("b.dat", {LigneArcVal(5, "A", 6, "B", kValeur)}));
  EXPECT_EQ(t.m.Valeurs.NbArcsVal1, 1);
  // The array is rebuilt to the second file's single record plus slot 0.
  ASSERT_EQ(t.m.Valeurs.ArcsVal1.size(), 2u) << "nothing of the first file is left";
  EXPECT_EQ(t.m.Valeurs.ArcsVal1[1].dblCodeDe, 5);
  EXPECT_FALSE(t.m.Valeurs.ArcsVal1[1].Apparie);
}

TEST(LectureArcsValeurs, EchecsPassesAuLecteurSansToucherAuTableau) {
  TDossierTemp d;
  const std::vector<std::pair<const char*, std::string>> cas = {
      {"fichier absent", d.Chemin() + "/absent.dat"},
      {"fichier vide", d.Ecrit("vide.dat", {})},
      {"pas de second code", d.Ecrit("un.dat", {"0000000012 PARIS"})},
      {"pas de chiffre", d.Ecrit("texte.dat", {"PARIS LYON"})},
      {"première ligne vide", d.Ecrit("l1.dat", {"", LigneArcVal(1, "A", 2, "B", kValeur)})},
  };
  for (const auto& [nom, chemin] : cas) {
    TModeleValeurs t;
    // The count is set to 7 before each failing read. It must still be 7 after, so a failure
    // touches nothing.
    t.m.Valeurs.NbArcsVal1 = 7;
    EXPECT_THROW(LitFichierArcValeur1(t.m, chemin), ErreurLectureValeurs) << nom;
    EXPECT_EQ(t.m.Valeurs.NbArcsVal1, 7) << nom;
  }
}

// Nodes:   1:code 10   2:code 20   3:code 30   4:code 20   5:code 50
TEST(IndexationArcsValeurs, IndicesEtCompteDesNonTrouves) {
  TModeleValeurs t;
  AjouteNoeuds(t.m, {10, 20, 30, 20, 50});
  TValeurs& v = t.m.Valeurs;
  // Seven slots with slot 0 unused, holding the six cases below.
  v.ArcsVal1.assign(7, TArcValeur{});
  v.NbArcsVal1 = 6;
  struct Cas {
    double de, vers;
    int16_t indiceDe, indiceVers;
    const char* raison;
  };
  const std::vector<Cas> cas = {
      {10, 30, 1, 3, "les deux bouts trouvés"},
      {50, 10, 5, 1, "destination avant l'origine"},
      {10, 99, 1, 0, "destination absente"},
      {30, 30, 3, 3, "origine et destination égales : le même noeud"},
      {20, 50, 4, 0, "code double : arrêt au second noeud du code (compté trouvé), l'autre bout n'est pas cherché"},
      {10, 20, 1, 2, "code double en destination : le premier"},
  };
  for (std::size_t i = 0; i < cas.size(); ++i) {
    v.ArcsVal1[i + 1].dblCodeDe = cas[i].de;
    v.ArcsVal1[i + 1].dblCodeVers = cas[i].vers;
  }
  IndexeArcVal1(t.m);
  for (std::size_t i = 0; i < cas.size(); ++i) {
    EXPECT_EQ(v.ArcsVal1[i + 1].IndiceDe, cas[i].indiceDe) << cas[i].raison;
    EXPECT_EQ(v.ArcsVal1[i + 1].IndiceVers, cas[i].indiceVers) << cas[i].raison;
  }
  // Only the 99 counts as not found: the duplicate-code case counts as found although its
  // destination was never sought.
  EXPECT_EQ(t.plateforme.panneaux[5], "ArcVal : 1 non trouvés sur un total de 6");
}

TEST(IndexationArcsValeurs, UnBoutNonTrouveGardeSonIndice) {
  TModeleValeurs t;
  AjouteNoeuds(t.m, {10});
  TValeurs& v = t.m.Valeurs;
  v.ArcsVal2.assign(2, TArcValeur{});
  v.NbArcsVal2 = 1;
  // The destination code 99 matches no node, so it keeps the index 7 it already held. Only found
  // ends are written.
  v.ArcsVal2[1] = {10, 0, 99, 7, 1.0};
  IndexeArcVal2(t.m);
  EXPECT_EQ(v.ArcsVal2[1].IndiceDe, 1);
  EXPECT_EQ(v.ArcsVal2[1].IndiceVers, 7);
  EXPECT_EQ(t.plateforme.panneaux[5], "ArcVal : 1 non trouvés sur un total de 1");
}

TEST(IndexationArcsValeurs, GrapheSansNoeudEstUnEchec) {
  TModeleValeurs t;
  t.m.Valeurs.ArcsVal1.assign(2, TArcValeur{});
  t.m.Valeurs.NbArcsVal1 = 1;
  // Indexing against a graph with no node throws instead of counting every record as not found.
  EXPECT_THROW(IndexeArcVal1(t.m), ErreurLectureValeurs);
}

TEST(IndexationArcsValeurs, LectureDuFichierPuisIndexation) {
  TModeleValeurs t;
  TDossierTemp d;
  AjouteNoeuds(t.m, {12, 34});
  // The digit in "PARIS 2" does not move the columns, because the writer's layout is recognised on
  // the line.
  LitFichierArcValeur1(t.m, d.Ecrit("a.dat", {LigneArcVal(12, "PARIS 2", 34, "LYON", kValeur)}));
  IndexeArcVal1(t.m);
  EXPECT_EQ(t.m.Valeurs.ArcsVal1[1].IndiceDe, 1);
  EXPECT_EQ(t.m.Valeurs.ArcsVal1[1].IndiceVers, 2);
  EXPECT_EQ(t.plateforme.panneaux[5], "ArcVal : 0 non trouvés sur un total de 1");
}

}  // namespace

namespace {

// The largest limit the settings accept once asked 120 GB for any file: the
// records take what the file holds, and the limit only cuts them.
TEST(LectureArcsValeurs, TableauALaMesureDuFichierSousLaPlusGrandeLimite) {
  TModeleValeurs t;
  TDossierTemp d;
  // The largest limit must not be reserved up front. Reading fills only what the file holds.
  t.m.NbArcsValMax = std::numeric_limits<int32_t>::max();
  const std::string l = LigneArcVal(12, "PARIS", 34, "LYON", kValeur);
  LitFichierArcValeur1(t.m, d.Ecrit("a.dat", std::vector<std::string>(30, l)));
  EXPECT_EQ(t.m.Valeurs.NbArcsVal1, 30);
  // A capacity of at most 31 means 30 records plus slot 0, with no space taken for the limit.
  EXPECT_LE(t.m.Valeurs.ArcsVal1.capacity(), 31u);

  // The same 30-line file read under a limit of 4 stops at four records, plus slot 0.
  t.m.NbArcsValMax = 4;
  LitFichierArcValeur1(t.m, d.Ecrit("a.dat", std::vector<std::string>(30, l)));
  EXPECT_EQ(t.m.Valeurs.NbArcsVal1, 4);
  EXPECT_EQ(t.m.Valeurs.ArcsVal1.size(), 5u);
}

TEST(LectureArcsValeurs, MemoireInsuffisanteGardeLesValeursPrecedentes) {
  TModeleValeurs t;
  TDossierTemp d;
  const std::string l = LigneArcVal(12, "PARIS", 34, "LYON", kValeur);
  // One record read first, so that the failing read below has earlier values to keep.
  LitFichierArcValeur1(t.m, d.Ecrit("petit.dat", {l}));
  const std::string gros = d.Ecrit("gros.dat", std::vector<std::string>(3000, l));
  try {
    // While echec is in scope, reading the 3000-line file runs out of memory. The reader must
    // report this as ErreurLectureValeurs naming the path.
    TEchecAllocation echec(64 * 1024);
    LitFichierArcValeur1(t.m, gros);
    // Reaching this line means the read did not throw.
    ADD_FAILURE() << "no error raised";
  } catch (const ErreurLectureValeurs& e) {
    EXPECT_STREQ(e.what(), ("Mémoire insuffisante pour lire le fichier : " + gros).c_str());
  }
  // The small file's single record, ending at code 34, must survive the failed read.
  ASSERT_EQ(t.m.Valeurs.NbArcsVal1, 1);
  EXPECT_EQ(t.m.Valeurs.ArcsVal1.size(), 2u);
  EXPECT_EQ(t.m.Valeurs.ArcsVal1[1].dblCodeVers, 34);
}

}  // namespace
