/*
 * Tests AjouteFichierArcs, which reads a fixed-column arc file into a graph that already holds one
 * arc. Each test builds lines with Ligne and writes them through TAjoutTest::Fichier. It then
 * checks the arcs appended after index 1, the file list of the arc-editing dialog, the status
 * panel, the menus and the messages the platform stub collected. The cases cover time conversion,
 * the speed warning, the arc-count limit, and the all-or-nothing refusal of a file holding a
 * number that cannot be read or does not fit its field.
 */
#include "editing/ajout_fichier_arcs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/dossier_temporaire.h"
#include "support/graphe_test.h"
#include "support/nombres_hors_champ.h"

namespace {

// One arc-file line by its columns: codes 1-10 and 12-21, mode 23-26,
// length 28-35, time 37-40, departure 42-45, arrival 47-50, number 60-65,
// capacity 67-72.
std::string Ligne(double de, double vers, int mode, double longueur, int temps, int depart = 0, int arrivee = 0,
                  int numero = 0, int capacite = 0) {
  // The widths are minimums: a value wider than its field pushes every later column to the right,
  // so callers keep values within the widths. A full line is 72 characters, well inside the
  // 128-byte buffer.
  char tampon[128];
  // %04d writes times as HHMM padded with zeros, so 130 gives "0130"; the nine blanks fill columns
  // 51 to 59 between arrival and number.
  std::snprintf(tampon, sizeof tampon, "%10.0f %10.0f %4d %8.2f %04d %04d %04d         %6d %6d", de, vers, mode,
                longueur, temps, depart, arrivee, numero, capacite);
  return tampon;
}

// A three-node graph whose current arc file is /d/a1.dat, the name the speed warning quotes, with
// arc 1 already in place so that every added arc starts at index 2.
struct TAjoutTest : TGrapheTest {
  TDossierTemporaire dossier;
  TAjoutTest() : TGrapheTest(3) {
    m.FichierArcs = "/d/a1.dat";
    Arc(1, 2, 7);  // already there: 10 km in 10 minutes
  }
  // Ends each line, the last one too, with CRLF and returns the full path of the written file.
  std::string Fichier(const std::vector<std::string>& lignes, const char* nom = "ajout.dat") {
    std::string texte;
    for (const std::string& l : lignes) texte += l + "\r\n";
    return dossier.Ecrit(nom, texte);
  }
};

TEST(AjouteFichierArcs, ArcsLusEtConvertis) {
  TAjoutTest t;
  const std::string chemin =
      t.Fichier({Ligne(1, 3, 7, 20, 130, 0, 0, 450, 900), Ligne(2, 3, 7000, 5, 45), "", Ligne(3, 1, 3, 100, 0, 903, 1012, 8123)});
  ASSERT_TRUE(AjouteFichierArcs(t.m, chemin));
  ASSERT_EQ(t.m.NbArcs, 4) << "the blank line gives no arc";
  EXPECT_FLOAT_EQ(t.m.Arcs[1].Temps, 10) << "the arcs already there keep their times";
  const TArc& a = t.m.Arcs[2];
  EXPECT_EQ(a.dblCodeDe, 1);
  EXPECT_EQ(a.dblCodeVers, 3);
  EXPECT_FLOAT_EQ(a.Temps, 90) << "0130 is 90 minutes";
  EXPECT_EQ(a.NumeroLigne, 450);
  EXPECT_EQ(a.Capacite, 900);
  EXPECT_EQ(a.Jours, "0000000");
  EXPECT_EQ(a.Retenu, 1) << "a road mode";
  EXPECT_EQ(t.m.Arcs[3].Mode, 7) << "7000 is Route 70 VI";
  EXPECT_EQ(t.m.Arcs[3].Retenu, 0) << "as read, 7000 is no road mode";
  EXPECT_FLOAT_EQ(t.m.Arcs[3].Temps, 45);
  // Times are HHMM turned into minutes: 0903 gives 9*60+3 = 543, and 1012 gives 10*60+12 = 612.
  EXPECT_EQ(t.m.Arcs[4].HeureDepart, 543);
  EXPECT_EQ(t.m.Arcs[4].HeureArrivee, 612);
  EXPECT_EQ(t.m.Arcs[4].Retenu, 0);
  // The list entry shows the file name alone, two blanks and the count of arcs it brought, while
  // panel 2 shows the graph's new total with the full path.
  EXPECT_EQ(t.m.Dialogues.ModifArcs.ListeFichArcs.Elements, std::vector<std::string>{"ajout.dat  ( 3 arcs)"});
  EXPECT_EQ(t.m.Dialogues.ModifArcs.Height, kHauteurModifArcsAjoutFichiers);
  EXPECT_EQ(t.plateforme.panneaux[2], "4 arcs (" + chemin + ")  ");
  // Only arc 4 has departure and arrival times, and it is the one that turns the timetable menu
  // on.
  EXPECT_TRUE(t.m.Menus.EstActif("menDéveloppmentHoraire")) << "a timetabled arc came in";
  EXPECT_EQ(t.m.VitesseReference, 100);
  // One mark per arc slot, slot 0 included, so 4 arcs give 5 entries.
  EXPECT_EQ(t.m.DessinArcs.MarquesArcs, std::vector<float>(5, 0.0f));
  EXPECT_TRUE(t.plateforme.messages.empty());
}

TEST(AjouteFichierArcs, AvertissementDeVitesse) {
  const struct {
    int mode;
    int temps;
    bool avertit;
    const char* raison;
  } cas[] = {
      {3, 100, true, "400 km in an hour by TGV"},
      {4, 100, false, "another mode"},
      {3, 0, false, "a time of 0 has speed 0"},
  };
  // A fresh fixture for each case, so the message list holds that case's output only.
  for (const auto& c : cas) {
    TAjoutTest t;
    // 400 km in time 0100, that is 60 minutes, makes 400 km/h. Only mode 3 is expected to warn;
    // mode 4 at the same speed is not.
    ASSERT_TRUE(AjouteFichierArcs(t.m, t.Fichier({Ligne(1, 2, c.mode, 400, c.temps)})));
    if (!c.avertit) {
      EXPECT_TRUE(t.plateforme.messages.empty()) << c.raison;
      continue;
    }
    ASSERT_EQ(t.plateforme.messages.size(), 1u);
    // The parts of the text run together with no separators, and the time appears in minutes (60),
    // not as written in the file.
    EXPECT_EQ(t.plateforme.messages[0].texte,
              "Erreur de vitesse (>300Km/h) dans /d/a1.datLigne :2Vitesse :400dblCodeDe O.D. : 1 2"
              "Mode-Longueur-Temps : 3 400 60");
    EXPECT_EQ(t.plateforme.messages[0].titre, "Erreur de Vitesse");
    EXPECT_EQ(t.m.NbArcs, 2) << "the arc is added all the same";
  }
}

TEST(AjouteFichierArcs, LimiteDuNombreDArcs) {
  TAjoutTest t;
  // With one arc present and a limit of 3, only index 2 can be filled: the first line is taken and
  // the other two are counted in the refusal message.
  t.m.NbArcsMax = 3;
  ASSERT_TRUE(AjouteFichierArcs(t.m, t.Fichier({Ligne(1, 3, 7, 1, 1), Ligne(2, 3, 7, 1, 1), Ligne(3, 1, 7, 1, 1)})));
  EXPECT_EQ(t.m.NbArcs, 2) << "positions below the limit only";
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte,
            "2 arcs de ajout.dat n'ont pas été ajoutés : le nombre maximal d'arcs (3) est atteint.");
  // The entry counts the arcs actually added, not the lines read.
  EXPECT_EQ(t.m.Dialogues.ModifArcs.ListeFichArcs.Elements.back(), "ajout.dat  ( 1 arcs)");
}

TEST(AjouteFichierArcs, FichierIllisibleEtDeuxFois) {
  TAjoutTest t;
  // A file that does not exist makes the call fail and leaves the graph unchanged.
  EXPECT_FALSE(AjouteFichierArcs(t.m, t.dossier.Chemin() + "/absent.dat"));
  std::string fausse = Ligne(1, 3, 7, 1, 1);
  // Index 22 is column 23, so "9E99" replaces the four mode digits.
  fausse.replace(22, 4, "9E99");
  EXPECT_FALSE(AjouteFichierArcs(t.m, t.Fichier({Ligne(1, 3, 7, 1, 1), fausse}, "faux.dat")))
      << "a mode that no field can hold, on the second line";
  // The valid first line is not kept either; the whole file is refused.
  EXPECT_EQ(t.m.NbArcs, 1) << "nothing added";
  EXPECT_TRUE(t.m.Dialogues.ModifArcs.ListeFichArcs.Elements.empty());
  const std::string chemin = t.Fichier({Ligne(1, 3, 7, 1, 1)});
  ASSERT_TRUE(AjouteFichierArcs(t.m, chemin));
  // The same path can be added twice: each call appends its arcs again and adds its own list
  // entry.
  ASSERT_TRUE(AjouteFichierArcs(t.m, chemin));
  EXPECT_EQ(t.m.NbArcs, 3) << "the same file twice doubles its arcs";
  EXPECT_EQ(t.m.Dialogues.ModifArcs.ListeFichArcs.Elements.size(), 2u);
  // After the first file NbArcs was 2, hence 3 marks; the second file leaves the size as it was.
  EXPECT_EQ(t.m.DessinArcs.MarquesArcs.size(), 3u) << "sized when the first file came";
}

// A number that its field cannot hold, as the arc-file reader tells it:
// the whole file is refused, the graph as it was, and the lines named.
TEST(AjouteFichierArcs, UnNombreQueSonChampNeTientPasNAjouteRien) {
  // Start columns and widths follow the layout in Ligne's comment. The genre is the numeric type
  // each field is read into, and RefusePar uses it to decide whether a given out-of-range text is
  // refused.
  const struct {
    std::size_t debut, largeur;
    TGenreChamp genre;
    const char* champ;
  } champs[] = {
      {1, 10, TGenreChamp::Double, "origin code"}, {28, 8, TGenreChamp::Simple, "length"},
      {37, 4, TGenreChamp::Simple, "time"},        {60, 6, TGenreChamp::Entier32, "flow"},
      {67, 6, TGenreChamp::Entier32, "capacity"},
  };
  // Every out-of-range text is tried in every field, always on the second line, after a valid
  // first line.
  for (const TNombreHorsChamp& n : kNombresHorsChamp) {
    for (const auto& c : champs) {
      const std::string cas = std::string(n.texte) + " as the " + c.champ + " (" + n.raison + ")";
      TAjoutTest t;
      const std::string chemin =
          t.Fichier({Ligne(2, 3, 7, 5, 45), AvecChamp(Ligne(1, 3, 7, 20, 130, 0, 0, 450, 900), c.debut, c.largeur, n.texte)});
      const auto version = t.m.VersionGraphe;
      const bool ajoute = AjouteFichierArcs(t.m, chemin);
      // A text the field's type accepts must still leave finite values in both new arcs.
      if (!n.RefusePar(c.genre)) {
        EXPECT_TRUE(ajoute) << cas;
        ASSERT_EQ(t.m.NbArcs, 3) << cas;
        for (const TArc& a : {t.m.Arcs[2], t.m.Arcs[3]})
          EXPECT_TRUE(std::isfinite(a.Longueur) && std::isfinite(a.Temps) && std::isfinite(a.dblCodeDe)) << cas;
        continue;
      }
      EXPECT_FALSE(ajoute) << cas;
      EXPECT_EQ(t.m.NbArcs, 1) << cas;
      // VersionGraphe staying unchanged shows the graph was not touched at all.
      EXPECT_EQ(t.m.VersionGraphe, version) << cas;
      EXPECT_TRUE(t.m.Dialogues.ModifArcs.ListeFichArcs.Elements.empty()) << cas;
      ASSERT_EQ(t.plateforme.messages.size(), 1u) << cas;
      // The number after the colon is the line number in the file, 2 here.
      EXPECT_EQ(t.plateforme.messages[0].texte,
                "Fichier " + chemin + " :\nAucun arc ajouté, valeur trop grande pour son champ : 2")
          << cas;
      EXPECT_EQ(t.plateforme.messages[0].titre, "Ajout de fichier");
    }
  }
  // Every such line is named, a departure beyond the clock's field too.
  TAjoutTest t;
  const std::string chemin = t.Fichier({AvecChamp(Ligne(1, 3, 7, 1, 1), 42, 4, "9e99"), Ligne(2, 3, 7, 5, 45), "",
                                        AvecChamp(Ligne(1, 3, 7, 1, 1), 28, 8, "1e999999")});
  EXPECT_FALSE(AjouteFichierArcs(t.m, chemin));
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte,
            "Fichier " + chemin + " :\nAucun arc ajouté, valeur trop grande pour son champ : 1, 4");
}

}  // namespace
