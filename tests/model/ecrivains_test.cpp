/*
 * Checks the result-file writers: node values, node values by timetable, arc values in columns or
 * with tabs, a single value, and matrices of paths or sites. A fixture builds a model of three
 * nodes. Each test writes a file into a temporary folder and reads it back as lines ending in CR
 * LF, converted by Cp1252VersUtf8. Widths are counted in characters with NbCaracteres, and
 * SousChaine takes fields from a 1-based column, so accented names are measured as the user sees
 * them.
 */
#include "model/ecrivains.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/texte.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"

namespace {

// Three nodes; the second has a 5-letter name, the third an accented one
// longer than every name field.
//   1 Paris (code 75056)   2 Lille (59350)   3 Saint-Étienne-du-Rouvray (76575)
struct TEcrivains : ::testing::Test {
  // t must stay declared before m: members are built in declaration order, so the reference binds
  // to a model that already exists.
  TModeleTest t;
  TModele& m = t.m;
  TDossierTemporaire dossier;

  // Nodes are added in this order so that indexes 1, 2 and 3, used by the flows and matrix
  // callbacks below, mean Paris, Lille and Saint-Étienne.
  TEcrivains() {
    AjouteNoeudTest(75056, "Paris");
    AjouteNoeudTest(59350, "Lille");
    AjouteNoeudTest(76575, "Saint-Étienne-du-Rouvray");
  }
  // NbNoeuds is raised together with push_back because the writers go by the count: the empty-file
  // test sets it to zero while the three nodes stay in the list.
  void AjouteNoeudTest(double code, const std::string& nom) {
    TNoeud n;
    n.Code = code;
    n.Nom = TexteFixe(nom, 50);
    m.Noeuds.push_back(n);
    ++m.NbNoeuds;
  }
  // IndiceDe and IndiceVers are node indexes starting at 1, so the flow (1, 2) is written as Paris
  // then Lille; NbFlux is kept in step with the list.
  void AjouteFlux(int16_t de, int16_t vers, double valeur) {
    TArcValeur a;
    a.IndiceDe = de;
    a.IndiceVers = vers;
    a.Valeur = valeur;
    m.Valeurs.ListeFlux.push_back(a);
    ++m.Valeurs.NbFlux;
  }
  // The file's lines in UTF-8; every line must end with CR LF.
  std::vector<std::string> Lignes(const std::string& nom) {
    // A trailing piece without CR LF fails the test and is dropped, so a missing line end is
    // reported once and not taken as a line.
    const std::string octets = dossier.Lit(nom);
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    while (debut < octets.size()) {
      const std::size_t fin = octets.find("\r\n", debut);
      EXPECT_NE(fin, std::string::npos) << "last line without CR LF";
      if (fin == std::string::npos) break;
      lignes.push_back(Cp1252VersUtf8(octets.substr(debut, fin - debut)));
      debut = fin + 2;
    }
    return lignes;
  }
};

// The motif's zeros give the digits on each side of the point, and sep replaces the point. A minus
// sign is added in front of the integer digits: -3 gives "-" then 19 digits. Past 15 significant
// digits the decimals are padded with zeros.
TEST(FormatValeurResultat, MotifsEtSeparateur) {
  struct Cas {
    double v;
    const char* motif;
    char sep;
    const char* attendu;
    const char* raison;
  };
  const Cas cas[] = {
      {12.5, "00000000000000000000.00000000000000000000", ',', "00000000000000000012,50000000000000000000", "French"},
      {12.5, "00000000000000000000.00000000000000000000", '.', "00000000000000000012.50000000000000000000", "English"},
      {-3, "0000000000000000000.00000000000000000000", '.', "-0000000000000000003.00000000000000000000", "negative"},
      {1.0 / 3, "00000000000000000000.00000000000000000000", '.', "00000000000000000000.33333333333333300000",
       "15 significant digits, then zeros"},
      {32000, "000000000000000.0000", '.', "000000000032000.0000", "no path"},
      {-1e-30, "000000000000000.0000", '.', "-000000000000000.0000", "a negative rounding to zero keeps its sign"},
      {0, "000000000000000.0000", ',', "000000000000000,0000", "zero"},
  };
  for (const auto& c : cas) EXPECT_EQ(FormatValeurResultat(c.v, c.motif, c.sep), c.attendu) << c.raison;
}

// Each line is a 10-digit code, 7 spaces, a 41-character value from column 18, 10 spaces and a
// 16-character name from column 69, so 84 characters. Slot 0 of the values is unused; node i takes
// slot i.
TEST_F(TEcrivains, NoeudValLargeursExactes) {
  struct Cas {
    double valeur;
    char sep;
    const char* champ;
  };
  const Cas cas[] = {
      {12.5, '.', "00000000000000000012.50000000000000000000"},
      {12.5, ',', "00000000000000000012,50000000000000000000"},
      {-3, '.', "-0000000000000000003.00000000000000000000"},
      {-3, ',', "-0000000000000000003,00000000000000000000"},
  };
  for (const auto& c : cas) {
    m.Environnement.SeparateurDecimal = c.sep;
    ASSERT_TRUE(EcritFichierNoeudVal(m, {0, c.valeur, c.valeur, c.valeur}, dossier / "NoeudVal.dat"));
    const auto l = Lignes("NoeudVal.dat");
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[1], std::string("0000059350       ") + c.champ + "          Lille           ") << c.valeur;
    for (const auto& ligne : l) {
      EXPECT_EQ(NbCaracteres(ligne), 84u) << ligne;
      EXPECT_EQ(NbCaracteres(SousChaine(ligne, 18, 41)), 41u);
    }
    EXPECT_EQ(SousChaine(l[0], 69, 16), "Paris           ");
    EXPECT_EQ(SousChaine(l[2], 69, 16), "Saint-Étienne-du") << "cut to 16 characters, not bytes";
  }
}

// With NbNoeuds at zero, only slot 0 is given, and the file is still made, empty.
TEST_F(TEcrivains, NoeudValSansNoeudDonneUnFichierVide) {
  m.NbNoeuds = 0;
  ASSERT_TRUE(EcritFichierNoeudVal(m, {0}, dossier / "vide.dat"));
  EXPECT_TRUE(std::filesystem::exists(dossier / "vide.dat"));
  EXPECT_EQ(dossier.Lit("vide.dat"), "");
}

// Two values for three nodes are too few: the call fails, the old file keeps its bytes and one box
// is shown.
TEST_F(TEcrivains, NoeudValRefuseDesValeursManquantes) {
  dossier.Ecrit("NoeudVal.dat", "ancien\r\n");
  EXPECT_FALSE(EcritFichierNoeudVal(m, {0, 1}, dossier / "NoeudVal.dat"));
  EXPECT_EQ(dossier.Lit("NoeudVal.dat"), "ancien\r\n");
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
}

// The callback is asked once for each node, with the origin first for "De" and last for "Vers",
// the origin with itself included. Its spaces are dropped: " TB     " becomes "TB" in a
// 9-character field from column 18, and an empty answer leaves the field blank.
TEST_F(TEcrivains, NoeudValHoraire) {
  // Path records: 1 -> 2 by train and bus, 2 -> 1 none, 3 -> 1 by air.
  std::vector<std::pair<int32_t, int32_t>> demandes;
  const TModesCheminHoraire modes = [&](int32_t a, int32_t b) -> std::string {
    demandes.emplace_back(a, b);
    if (a == 1 && b == 2) return " TB     ";
    if (a == 3 && b == 1) return "A";
    return "";
  };
  ASSERT_TRUE(EcritFichierNoeudValHoraire(m, 1, "De", dossier / "h.dat", modes));
  auto l = Lignes("h.dat");
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0], "0000075056                          Paris           ") << "no path from a node to itself";
  EXPECT_EQ(l[1], "0000059350       TB                 Lille           ");
  for (const auto& ligne : l) EXPECT_EQ(NbCaracteres(ligne), 52u);
  EXPECT_EQ(demandes, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {1, 2}, {1, 3}}));

  demandes.clear();
  ASSERT_TRUE(EcritFichierNoeudValHoraire(m, 1, "Vers", dossier / "h.dat", modes));
  l = Lignes("h.dat");
  EXPECT_EQ(SousChaine(l[1], 18, 9), "         ") << "2 -> 1 has no path";
  EXPECT_EQ(SousChaine(l[2], 18, 9), "A        ");
  EXPECT_EQ(demandes, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {2, 1}, {3, 1}}));
}

// The layout is code, space, name of 16, space, code, space, name of 16, 7 spaces, then the value
// from column 63: 62 + 41 = 103 characters. Here the minus sign widens the field to 42, unlike the
// node file.
TEST_F(TEcrivains, ArcValEnColonnes) {
  AjouteFlux(1, 2, 4.25);
  AjouteFlux(3, 1, -1);
  m.Environnement.SeparateurDecimal = ',';
  ASSERT_TRUE(EcritFichierArcVal(m, {}, dossier / "ArcVal.dat"));
  const auto l = Lignes("ArcVal.dat");
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0],
            "0000075056 Paris            0000059350 Lille           " + std::string(7, ' ') +
                "00000000000000000004,25000000000000000000");
  EXPECT_EQ(NbCaracteres(l[0]), 103u);
  EXPECT_EQ(NbCaracteres(l[1]), 104u) << "a negative value has a 42-character field";
  EXPECT_EQ(SousChaine(l[1], 12, 16), "Saint-Étienne-du");
  EXPECT_EQ(SousChaine(l[1], 63, 42), "-00000000000000000001,00000000000000000000");
}

// The cases show that only the "Graphique" output uses tabs. With the first flag set it writes the
// destination only, as it does with the second and third flags or with the fourth alone. The
// second flag alone gives both names, and no flag gives the origin. Every write replaces the same
// file.
TEST_F(TEcrivains, ArcValEnTabulations) {
  AjouteFlux(1, 2, 7);
  const std::string v = "00000000000000000007.00000000000000000000";
  struct Cas {
    TChoixDispositionArcVal choix;
    std::string ligne;
    const char* raison;
  };
  const Cas cas[] = {
      {{"Fichier", true, true, true, true}, "0000075056 Paris            0000059350 Lille                  " + v,
       "only the spreadsheet output chooses tabs"},
      {{"Graphique", true, true, false, false}, "Lille           \t" + v, "uni-polar first"},
      {{"Graphique", false, true, true, false}, "Lille           \t" + v, "relative attractions"},
      {{"Graphique", false, false, false, true}, "Lille           \t" + v, "absolute attractions"},
      {{"Graphique", false, true, false, false}, "Paris           \tLille           \t" + v, "multipolar"},
      {{"Graphique", false, false, false, false}, "Paris           \t" + v, "otherwise the origin"},
  };
  for (const auto& c : cas) {
    ASSERT_TRUE(EcritFichierArcVal(m, c.choix, dossier / "ATM000.dat"));
    EXPECT_EQ(Lignes("ATM000.dat"), std::vector<std::string>{c.ligne}) << c.raison;
  }
}

// No padding and no trailing zeros: the double overload keeps up to 15 significant digits, the
// float one 7. The decimal separator is applied, and the single line ends in CR LF.
TEST_F(TEcrivains, ValeurSeule) {
  struct Cas {
    bool simple;
    double v;
    char sep;
    const char* attendu;
  };
  const Cas cas[] = {
      {false, 12.5, ',', "12,5"},     {true, 12.5, '.', "12.5"},
      {false, 1.0 / 3, '.', "0.333333333333333"}, {true, 1.0 / 3, '.', "0.3333333"},
      {false, -2, '.', "-2"},         {false, 0, '.', "0"},
      {false, 123456789, '.', "123456789"},
  };
  for (const auto& c : cas) {
    m.Environnement.SeparateurDecimal = c.sep;
    const bool ok = c.simple ? EcritValeurSeule(m, static_cast<float>(c.v), dossier / "v.dat")
                             : EcritValeurSeule(m, c.v, dossier / "v.dat");
    ASSERT_TRUE(ok);
    EXPECT_EQ(dossier.Lit("v.dat"), std::string(c.attendu) + "\r\n");
  }
}

// Without the sites option the shown call gives Chemins. With it, 2 and 3 pick their kinds, while
// 1 and 4 give Vide.
TEST(GenreMatrice, SelonLesOptionsDuDialogue) {
  EXPECT_EQ(GenreMatrice(false, 3), TGenreMatrice::Chemins);
  EXPECT_EQ(GenreMatrice(true, 2), TGenreMatrice::DeuxSites);
  EXPECT_EQ(GenreMatrice(true, 3), TGenreMatrice::TroisSites);
  EXPECT_EQ(GenreMatrice(true, 1), TGenreMatrice::Vide);
  EXPECT_EQ(GenreMatrice(true, 4), TGenreMatrice::Vide);
}

TEST_F(TEcrivains, MatriceDesChemins) {
  // 3 -> anything has no path.
  TMatriceResultat mat;
  mat.Genre = TGenreMatrice::Chemins;
  mat.Valeur2 = [](int32_t i, int32_t j) { return i == 3 && j != 3 ? 32000.0 : i == j ? 0.0 : 10.0 * i + j; };
  ASSERT_TRUE(EcritFichierMatrice(m, mat, dossier / "MatChem0.dat"));
  const auto l = Lignes("MatChem0.dat");
  ASSERT_EQ(l.size(), 9u) << "N² lines, the diagonal included";
  EXPECT_EQ(l[1], "0001 0002 000000000000012.0000 " + TexteFixe("Paris", 50) + " " + TexteFixe("Lille", 50));
  EXPECT_EQ(SousChaine(l[6], 1, 30), "0003 0001 000000000032000.0000");
  for (const auto& ligne : l) EXPECT_EQ(NbCaracteres(ligne), 132u);
  EXPECT_EQ(SousChaine(l[8], 83, 50), TexteFixe("Saint-Étienne-du-Rouvray", 50));
}

// Two sites give only the pairs i <= j, six for three nodes, with names cut to 10: 52 characters.
// Three sites give the triples i <= j <= k, ten lines of 68, and 1.5 × 111 = 166.5 leads. Vide
// makes an empty file.
TEST_F(TEcrivains, MatricesDesSites) {
  TMatriceResultat deux;
  deux.Genre = TGenreMatrice::DeuxSites;
  deux.Valeur2 = [](int32_t i, int32_t j) { return 100.0 * i + j; };
  ASSERT_TRUE(EcritFichierMatrice(m, deux, dossier / "Loc2eq.dat"));
  auto l = Lignes("Loc2eq.dat");
  std::vector<std::string> paires;
  for (const auto& ligne : l) {
    EXPECT_EQ(NbCaracteres(ligne), 52u);
    paires.push_back(SousChaine(ligne, 1, 9));
  }
  EXPECT_EQ(paires, (std::vector<std::string>{"0001 0001", "0001 0002", "0001 0003", "0002 0002", "0002 0003",
                                               "0003 0003"}));
  EXPECT_EQ(l[4], "0002 0003 000000000000203.0000 Lille      Saint-Étie");

  TMatriceResultat trois;
  trois.Genre = TGenreMatrice::TroisSites;
  trois.Valeur3 = [](int32_t i, int32_t j, int32_t k) { return 1.5 * (100 * i + 10 * j + k); };
  m.Environnement.SeparateurDecimal = ',';
  ASSERT_TRUE(EcritFichierMatrice(m, trois, dossier / "Loc3eff.dat"));
  l = Lignes("Loc3eff.dat");
  ASSERT_EQ(l.size(), 10u) << "triples i <= j <= k of 3 nodes";
  EXPECT_EQ(l[0], "0001 0001 0001 000000000000166,5000 Paris      Paris      Paris     ");
  EXPECT_EQ(SousChaine(l[9], 1, 14), "0003 0003 0003");
  for (const auto& ligne : l) EXPECT_EQ(NbCaracteres(ligne), 68u);

  TMatriceResultat vide;
  vide.Genre = TGenreMatrice::Vide;
  ASSERT_TRUE(EcritFichierMatrice(m, vide, dossier / "Loc4.dat"));
  EXPECT_EQ(dossier.Lit("Loc4.dat"), "");
}

// A missing parent folder and a target that is itself a folder must both fail with one "Erreur"
// box. Its text starts with the path followed by CR, and no temporary file may be left.
TEST_F(TEcrivains, EchecDEcritureSignaleSansFichierEntame) {
  // A folder that does not exist, and a target that is a folder.
  std::filesystem::create_directory(dossier / "dossier.dat");
  for (const std::string& chemin : {dossier / "absent/NoeudVal.dat", dossier / "dossier.dat"}) {
    t.plateforme.messages.clear();
    EXPECT_FALSE(EcritFichierNoeudVal(m, {0, 1, 2, 3}, chemin));
    ASSERT_EQ(t.plateforme.messages.size(), 1u);
    EXPECT_EQ(t.plateforme.messages[0].titre, "Erreur");
    EXPECT_TRUE(t.plateforme.messages[0].texte.starts_with("Impossible d'écrire le fichier de résultats : " +
                                                             chemin + "\r"))
        << t.plateforme.messages[0].texte;
  }
  // Nothing left behind but the folder made above.
  std::vector<std::string> restes;
  // Only the folder made by the test may remain in the directory.
  for (const auto& e : std::filesystem::directory_iterator(dossier.Chemin())) restes.push_back(e.path().filename());
  EXPECT_EQ(restes, std::vector<std::string>{"dossier.dat"});
}

}  // namespace
