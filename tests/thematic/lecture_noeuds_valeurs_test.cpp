/*
 * Checks reading node-value files. DecideDispositionNoeudVal chooses a layout from the first line:
 * 'A' when a time with a colon comes before the first letter, 'B' when the line holds an
 * unaccented letter or underscore, and 'C' otherwise. LitFichierNoeudValeur1 reads file 1 into
 * NoeudsVal from index 1. LitFichierNoeudValeur2 reads file 2 into Valeur2, pairing records by
 * code for 'B' and by line for 'A' and 'C'. File 1 failures throw ErreurLectureValeurs, while file
 * 2 failures end as a message. Each test first sizes NoeudsVal with PrepareNoeudsVal.
 */
#include <gtest/gtest.h>

#include "support/modele_test.h"
#include "thematic/fixtures_valeurs.h"
#include "thematic/lecture_valeurs.h"

namespace {

// NoeudsVal re-created as the opening procedures do before a file 1.
void PrepareNoeudsVal(TModele& m) { m.Valeurs.NoeudsVal.assign(m.NbNoeudsMax + 1, TNoeudValeur{}); }

TEST(DispositionNoeudsValeurs, DecideeSurLaPremiereLigne) {
  struct Cas {
    std::string ligne;
    char genre;
    std::size_t colonne;
    int valHoraires;
    const char* raison;
  };
  // The column is one past the last colon before the first letter. In "0000000001 08:30 PARIS" the
  // colon sits at 13, so the column is 14; with 08:30:00 the second colon at 16 gives 17. Only
  // layout 'A' sets ValHoraires and shows the time type.
  const std::vector<Cas> cas = {
      {"0000000001 08:30 PARIS", 'A', 14, 1, "heure avant le nom"},
      {"0000000001 08:30:00 PARIS", 'A', 17, 1, "le second deux-points l'emporte"},
      {"0000000001 PARIS 08:30", 'B', 0, 0, "deux-points après la première lettre : pas vu"},
      {LigneNoeudVal(1, "00000000000000000012.50000000000000000000", "PARIS"), 'B', 0, 0, "écrivain du système"},
      {"0000000001 12.5 ÉÈÀ çé", 'C', 0, 0, "lettres accentuées seulement"},
      {"0000000001 12.5 ÉVRY", 'B', 0, 0, "une lettre non accentuée suffit"},
      {"0000000001 -12.5 +4", 'C', 0, 0, "points, signes, chiffres"},
      {"1 12 _x", 'B', 0, 0, "le soulignement compte pour une lettre"},
  };
  for (const auto& c : cas) {
    TModeleValeurs t;
    const TDispositionNoeudVal d = DecideDispositionNoeudVal(t.m, c.ligne, true);
    EXPECT_EQ(d.genre, c.genre) << c.raison;
    EXPECT_EQ(d.colonne, c.colonne) << c.raison;
    EXPECT_EQ(t.m.Valeurs.Statistiques.ValHoraires, c.valHoraires) << c.raison;
    EXPECT_EQ(t.m.Valeurs.Statistiques.TypeHoraireVisible, c.valHoraires == 1) << c.raison;
  }
}

TEST(DispositionNoeudsValeurs, LeFichier2NeCocheQueDonneesHoraires) {
  TModeleValeurs t;
  t.m.Valeurs.Statistiques.HoraireHHMM = false;
  t.m.Valeurs.Statistiques.HoraireMinutes = true;
  // Passing false (file 2) still sets ValHoraires on a time, but does not show the time type or
  // change the HHMM and minutes options.
  EXPECT_EQ(DecideDispositionNoeudVal(t.m, "0000000001 08:30", false).genre, 'A');
  EXPECT_EQ(t.m.Valeurs.Statistiques.ValHoraires, 1);
  EXPECT_FALSE(t.m.Valeurs.Statistiques.TypeHoraireVisible);
  EXPECT_TRUE(t.m.Valeurs.Statistiques.HoraireMinutes);
  // An empty first line cannot fix a layout, so it throws.
  EXPECT_THROW(DecideDispositionNoeudVal(t.m, "", false), ErreurLectureValeurs);
}

TEST(LectureNoeudsValeurs, DispositionHoraireEnMinutes) {
  TModeleValeurs t;
  TDossierTemp d;
  PrepareNoeudsVal(t.m);
  // Times become minutes: 8 x 60 + 30 = 510 and 23 x 60 + 5 = 1385. The third line has blanks
  // under the time column.
  LitFichierNoeudValeur1(t.m, d.Ecrit("h.dat", {"0000000001 08:30 PARIS", "0000000002 23:05 LYON", "   3       xx"}));
  const TValeurs& v = t.m.Valeurs;
  ASSERT_EQ(v.NbNoeudsVal1, 3);
  EXPECT_EQ(v.NbNoeudsValLus, 3);
  EXPECT_EQ(v.NoeudsVal[1].Code, 1);
  EXPECT_EQ(v.NoeudsVal[1].Valeur1, 510);
  EXPECT_EQ(v.NoeudsVal[2].Valeur1, 1385);
  EXPECT_EQ(v.NoeudsVal[3].Code, 3);
  EXPECT_EQ(v.NoeudsVal[3].Valeur1, 0);  // blanks where the time stands
}

TEST(LectureNoeudsValeurs, DispositionHoraireLigneVideOuCodeIllisibleEstUnEchec) {
  const std::vector<std::pair<const char*, std::vector<std::string>>> cas = {
      {"ligne vide à la fin", {"0000000001 08:30 A", "0000000002 09:00 B", ""}},
      {"code non numérique", {"0000000001 08:30 A", "00000000x2 09:00 B"}},
  };
  for (const auto& [raison, lignes] : cas) {
    TModeleValeurs t;
    TDossierTemp d;
    PrepareNoeudsVal(t.m);
    EXPECT_THROW(LitFichierNoeudValeur1(t.m, d.Ecrit("h.dat", lignes)), ErreurLectureValeurs) << raison;
    // What was read before the failure stays, and the count says so.
    EXPECT_EQ(t.m.Valeurs.NbNoeudsVal1, static_cast<int>(lignes.size()) - 1) << raison;
    EXPECT_EQ(t.m.Valeurs.NoeudsVal[1].Valeur1, 510) << raison;
  }
}

// One case: a line, and the code and value it must give. A value of 0 marks a line that must fail.
struct CasValeur {
  const char* raison;
  std::string ligne;
  double code;
  float valeur;
};

TEST(LectureNoeudsValeurs, DispositionCodeValeurNomEtReparationDeLaVirgule) {
  // Decimal commas are repaired to points before conversion. In "12 2 RUE" only 12 is taken, so a
  // name starting with a digit is not joined to the value.
  const std::vector<CasValeur> cas = {
      {"écrivain, point décimal", LigneNoeudVal(7, "00000000000000000012.50000000000000000000", "PARIS"), 7, 12.5f},
      {"écrivain, virgule décimale", LigneNoeudVal(7, "00000000000000000012,50000000000000000000", "PARIS"), 7, 12.5f},
      {"écrivain, négatif à virgule", LigneNoeudVal(7, "-0000000000000000003,25000000000000000000", "PARIS"), 7,
       -3.25f},
      {"négatif de partie entière nulle", LigneNoeudVal(7, "-0000000000000000000,50000000000000000000", "PARIS"), 7,
       -0.5f},
      {"virgule puis décimales et nom", "0000000007 123,45 PARIS", 7, 123.45f},
      {"valeur entière suivie d'un nom commençant par un chiffre", "0000000007 12 2 RUE DE LA PAIX", 7, 12},
      {"valeur entière suivie de 3 VALLEES, écrivain",
       LigneNoeudVal(7, "00000000000000000012.00000000000000000000", "3 VALLEES"), 7, 12},
      {"décimales jusqu'à la barre comprise", "0000000007 5,5/ X", 7, 0},
  };
  for (const auto& c : cas) {
    TModeleValeurs t;
    TDossierTemp d;
    PrepareNoeudsVal(t.m);
    const std::string chemin = d.Ecrit("b.dat", {c.ligne});
    if (c.valeur == 0) {
      EXPECT_THROW(LitFichierNoeudValeur1(t.m, chemin), ErreurLectureValeurs) << c.raison;
      continue;
    }
    LitFichierNoeudValeur1(t.m, chemin);
    ASSERT_EQ(t.m.Valeurs.NbNoeudsVal1, 1) << c.raison;
    EXPECT_EQ(t.m.Valeurs.NoeudsVal[1].Code, c.code) << c.raison;
    EXPECT_FLOAT_EQ(t.m.Valeurs.NoeudsVal[1].Valeur1, c.valeur) << c.raison;
  }
}

TEST(LectureNoeudsValeurs, ReparationQuiNeFormePasUnNombreEstUnEchec) {
  TModeleValeurs t;
  TDossierTemp d;
  PrepareNoeudsVal(t.m);
  // Repairing "12,2EME" gives text that is no number, so the read throws.
  EXPECT_THROW(LitFichierNoeudValeur1(t.m, d.Ecrit("b.dat", {"0000000007 12,2EME"})), ErreurLectureValeurs);
}

TEST(LectureNoeudsValeurs, ConversionHhmmSelonLesOptions) {
  struct Cas {
    bool hhmm;
    float attendu1, attendu2;
  };
  // With HoraireHHMM, 8.30 is 8 h 30 = 510 minutes and 8.5 is 8 h 50 = 530. Without it the values
  // are kept as written.
  for (const Cas& c : {Cas{true, 510, 530}, Cas{false, 8.3f, 8.5f}}) {
    TModeleValeurs t;
    TDossierTemp d;
    PrepareNoeudsVal(t.m);
    TEtatStatistiques& s = t.m.Valeurs.Statistiques;
    s.ValHoraires = 1;
    s.HoraireHHMM = c.hhmm;
    s.HoraireMinutes = !c.hhmm;
    LitFichierNoeudValeur1(t.m, d.Ecrit("c.dat", {"1 8.30", "2 8.5"}));
    EXPECT_FLOAT_EQ(t.m.Valeurs.NoeudsVal[1].Valeur1, c.attendu1);
    EXPECT_FLOAT_EQ(t.m.Valeurs.NoeudsVal[2].Valeur1, c.attendu2);
  }
}

TEST(LectureNoeudsValeurs, DispositionCodeValeurParPaires) {
  TModeleValeurs t;
  TDossierTemp d;
  PrepareNoeudsVal(t.m);
  // Pairs run across lines and commas; blank lines in between are passed.
  LitFichierNoeudValeur1(t.m, d.Ecrit("c.dat", {"1 10.5", "", "2,20", "3   -4  ", "", ""}));
  const TValeurs& v = t.m.Valeurs;
  ASSERT_EQ(v.NbNoeudsVal1, 3);
  EXPECT_EQ(v.NoeudsVal[2].Code, 2);
  EXPECT_EQ(v.NoeudsVal[2].Valeur1, 20);
  EXPECT_EQ(v.NoeudsVal[3].Valeur1, -4);
}

TEST(LectureNoeudsValeurs, PlusDEnregistrementsQueNbNoeudsMaxEstUnEchec) {
  TModeleValeurs t;
  TDossierTemp d;
  t.m.NbNoeudsMax = 2;
  PrepareNoeudsVal(t.m);
  // The third record would pass NbNoeudsMax 2, so the read throws after storing two.
  EXPECT_THROW(LitFichierNoeudValeur1(t.m, d.Ecrit("c.dat", {"1 1", "2 2", "3 3"})), ErreurLectureValeurs);
  EXPECT_EQ(t.m.Valeurs.NbNoeudsVal1, 2);
}

TEST(LectureNoeudsValeurs, FusionGardeLaPlusPetiteValeurEtPrendLeCode) {
  TModeleValeurs t;
  TDossierTemp d;
  PrepareNoeudsVal(t.m);
  LitFichierNoeudValeur1(t.m, d.Ecrit("1.dat", {"1 10", "2 20", "3 30"}));
  t.m.Valeurs.FusionValeurs = true;
  // Merging two records into three: node 1 takes min(10, 5) = 5, and record 2 takes code 9 but
  // keeps 20 as smaller than 25. The count becomes the merged file's 2.
  LitFichierNoeudValeur1(t.m, d.Ecrit("2.dat", {"1 5", "9 25"}));
  const TValeurs& v = t.m.Valeurs;
  EXPECT_EQ(v.NbNoeudsVal1, 2);
  EXPECT_EQ(v.NoeudsVal[1].Valeur1, 5);
  EXPECT_EQ(v.NoeudsVal[2].Code, 9);  // the code is taken even when the value is not
  EXPECT_EQ(v.NoeudsVal[2].Valeur1, 20);
  EXPECT_EQ(v.NoeudsVal[3].Valeur1, 30);  // beyond the merged file: untouched

  TModeleValeurs t2;
  PrepareNoeudsVal(t2.m);
  t2.m.Valeurs.FusionValeurs = true;
  LitFichierNoeudValeur1(t2.m, d.Ecrit("3.dat", {"1 5", "2 -5"}));
  EXPECT_EQ(t2.m.Valeurs.NoeudsVal[1].Valeur1, 0);  // cleared records hold 0
  EXPECT_EQ(t2.m.Valeurs.NoeudsVal[2].Valeur1, -5);
}

TEST(LectureNoeudsValeurs2, DispositionBAppaireeParCode) {
  TModeleValeurs t;
  TDossierTemp d;
  PrepareNoeudsVal(t.m);
  LitFichierNoeudValeur1(t.m, d.Ecrit("1.dat", {"1 10 A", "2 20 B", "3 30 C"}));
  // In layout 'B', each file 2 line goes to the file 1 record with the same code, whatever its
  // line. NbNoeudsVal2 counts all three lines read, the unmatched one included.
  LitFichierNoeudValeur2(t.m, d.Ecrit("2.dat", {"3 33 C", "8 88 H", "1 11 A"}));
  const TValeurs& v = t.m.Valeurs;
  EXPECT_EQ(v.NbNoeudsVal2, 3);
  EXPECT_EQ(v.NoeudsVal[1].Valeur2, 11);
  EXPECT_EQ(v.NoeudsVal[2].Valeur2, 0);
  EXPECT_EQ(v.NoeudsVal[3].Valeur2, 33);
  EXPECT_EQ(v.NoeudsVal[1].Valeur1, 10);
  EXPECT_EQ(v.NoeudsVal[4].Code, 0);  // a code file 1 lacks is ignored
  EXPECT_TRUE(t.plateforme.messages.empty());
}

TEST(LectureNoeudsValeurs2, DispositionsAetCAppaireesParLigne) {
  for (const auto& lignes2 :
       std::vector<std::vector<std::string>>{{"0000000007 01:00", "0000000008 02:00"}, {"7 60", "8 120"}}) {
    TModeleValeurs t;
    TDossierTemp d;
    PrepareNoeudsVal(t.m);
    LitFichierNoeudValeur1(t.m, d.Ecrit("1.dat", {"1 10", "2 20"}));
    LitFichierNoeudValeur2(t.m, d.Ecrit("2.dat", lignes2));
    const TValeurs& v = t.m.Valeurs;
    EXPECT_EQ(v.NbNoeudsVal2, 2);
    EXPECT_EQ(v.NoeudsVal[1].Code, 7);
    EXPECT_EQ(v.NoeudsVal[1].Valeur2, 60);
    EXPECT_EQ(v.NoeudsVal[2].Code, 8);
    EXPECT_EQ(v.NoeudsVal[2].Valeur2, 120);
    EXPECT_EQ(v.NoeudsVal[2].Valeur1, 20);
  }
}

TEST(LectureNoeudsValeurs2, EchecSignaleParLeLecteurQuiRendLaMain) {
  TModeleValeurs t;
  TDossierTemp d;
  PrepareNoeudsVal(t.m);
  LitFichierNoeudValeur1(t.m, d.Ecrit("1.dat", {"0000000001 08:00", "0000000002 09:00"}));
  // The "zz" line fails. The reader shows a critical message and returns instead of throwing,
  // keeping the first line's 8:30 as 510.
  LitFichierNoeudValeur2(t.m, d.Ecrit("2.dat", {"0000000001 08:30", "zz"}));
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte, "Erreur lors de le lecture du fichier code-valeur numéro 2...");
  EXPECT_EQ(t.plateforme.messages[0].icone, TIcone::Critique);
  EXPECT_EQ(t.plateforme.messages[0].titre, "");
  EXPECT_EQ(t.m.Valeurs.NoeudsVal[1].Valeur2, 510);  // stored before the failure
  EXPECT_EQ(t.m.Valeurs.NbNoeudsVal2, 1);

  // A missing file 2 is also reported by a message, not an exception.
  LitFichierNoeudValeur2(t.m, d.Chemin() + "/absent.dat");
  EXPECT_EQ(t.plateforme.messages.size(), 2u);
}

}  // namespace
