/*
 * Tests how LitFichierNoeuds and LitFichierArcs read node and arc files into the model's 1-based
 * NoeudsLus and ArcsLus arrays. The TLecture fixture writes given lines with CR LF endings into a
 * temporary folder, reads them back and leaves the count in nombre. The fake platform records
 * shown messages, progress bar calls and panel texts, and answers message boxes from a scripted
 * list. The cases cover fixed-column parsing, encodings, record limits and unselected modes. They
 * also cover clock times and derived times or lengths, and how bad lines are skipped and reported
 * together in one message at the end of the file.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/fichiers_graphe.h"
#include "model/reseau_test.h"
#include "platform/texte.h"
#include "support/modele_test.h"

namespace {

struct TLecture : ::testing::Test {
  TModeleTest t;
  TModele& m = t.m;
  TDossierTemporaire dossier;
  // Starts at -1 so a read that never sets the count is visible.
  int32_t nombre = -1;
  // Gives each mode its default speed; the derived values below rely on these, e.g. mode 7 at 70,
  // where 100 length gives 100 * 60 / 70 minutes.
  TLecture() { FixeVitessesParDefaut(m); }

  int32_t LitArcs(const std::vector<std::string>& lignes, int32_t max = 100000) {
    // The reader's boolean result is ignored here; callers check the count or the arrays instead.
    LitFichierArcs(m, dossier.Ecrit("a.dat", LignesCrLf(lignes)), max, nombre);
    return nombre;
  }
  int32_t LitNoeuds(const std::vector<std::string>& lignes, int32_t max = 15000) {
    LitFichierNoeuds(m, dossier.Ecrit("n.dat", LignesCrLf(lignes)), max, nombre);
    return nombre;
  }
  // A node line with the name as given, the other columns fixed.
  static std::string LigneNoeud(const std::string& nom, const std::string& code = "0000000042") {
    // The name columns come first, then code, population, X, Y and Z separated by blanks; with the
    // fixed values here a node reads code 42, X 1, Y 2 and Z 3.
    return nom + " " + code + " 00001000 0001.000 0002.000 0003.00000";
  }
};

TEST_F(TLecture, FichierDesNoeudsDuJeuDEssai) {
  ASSERT_TRUE(LitFichierNoeuds(m, FichierGrapheTest("noeuds.dat"), m.NbNoeudsMax, nombre));
  // Six nodes give seven entries, because index 0 is kept unused and every record starts at 1.
  ASSERT_EQ(nombre, 6);
  EXPECT_EQ(m.NbNoeudsLus, 6);
  ASSERT_EQ(m.NoeudsLus.size(), 7u);
  const TNoeud& paris = m.NoeudsLus[1];
  // Names are compared after TexteFixe pads them to the fixed width of 50.
  EXPECT_EQ(paris.Nom, TexteFixe("Paris", 50));
  EXPECT_EQ(paris.Code, 75056);
  EXPECT_EQ(paris.Population, 2148271);
  EXPECT_FLOAT_EQ(paris.X, 652.123f);
  EXPECT_FLOAT_EQ(paris.Y, 6862.456f);
  EXPECT_FLOAT_EQ(paris.Z, 35.12345f);
  EXPECT_EQ(m.NoeudsLus[2].Nom, TexteFixe("Orléans", 50));  // Windows-1252 on disk
  EXPECT_EQ(m.NoeudsLus[4].Nom, TexteFixe("Évry-Courcouronnes", 50));
  EXPECT_EQ(m.NoeudsLus[6].Nom, TexteFixe("   Saint-Père-sur-Loire", 50));  // leading blanks kept
  EXPECT_FLOAT_EQ(m.NoeudsLus[6].X, -12.346f);
  // A well-formed sample file raises no message at all.
  EXPECT_TRUE(t.plateforme.messages.empty());
}

TEST_F(TLecture, NomsDesNoeuds) {
  struct Cas {
    std::string colonnes;  // columns 1-50 as the line holds them
    std::string attendu;
    const char* raison;
  };
  const Cas cas[] = {
      {std::string(50, ' '), "A RENSEIGNER", "a blank name"},
      {"  Nom décalé" + std::string(38, ' '), "  Nom décalé", "leading blanks are kept"},
      {std::string(50, 'x'), std::string(50, 'x'), "a full name"},
  };
  // Each case uses a fresh read of a single line; the code still reading 42 shows that the name,
  // whatever it holds, never shifts the later columns.
  for (const Cas& c : cas) {
    LitNoeuds({LigneNoeud(c.colonnes)});
    ASSERT_EQ(nombre, 1) << c.raison;
    EXPECT_EQ(m.NoeudsLus[1].Nom, TexteFixe(c.attendu, 50)) << c.raison;
    EXPECT_EQ(m.NoeudsLus[1].Code, 42) << c.raison;
  }
}

TEST_F(TLecture, LigneBlancheEtLigneCourteDeNoeud) {
  // An empty line still makes a node, with the placeholder name and code 0, while a line shorter
  // than the name field keeps its text and leaves every numeric column at 0. The blank line of the
  // sample arc file, by contrast, gives no arc.
  LitNoeuds({"", "Court"});
  ASSERT_EQ(nombre, 2);
  EXPECT_EQ(m.NoeudsLus[1].Nom, TexteFixe("A RENSEIGNER", 50));
  EXPECT_EQ(m.NoeudsLus[1].Code, 0);
  EXPECT_EQ(m.NoeudsLus[2].Nom, TexteFixe("Court", 50));
  EXPECT_EQ(m.NoeudsLus[2].Population, 0);
}

TEST_F(TLecture, FichierUtf8AvecFinsDeLigneLinux) {
  const std::string ligne = LigneNoeud(TexteFixe("Orléans", 50));
  // A UTF-8 byte order mark, bare LF endings and a last line without an ending are all accepted;
  // the name reads the same as the Windows-1252 name of the sample file.
  LitFichierNoeuds(m, dossier.Ecrit("u.dat", "\xEF\xBB\xBF" + ligne + "\n" + ligne), 100, nombre);
  ASSERT_EQ(nombre, 2);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(m.NoeudsLus[i].Nom, TexteFixe("Orléans", 50)) << i;
    EXPECT_EQ(m.NoeudsLus[i].Code, 42) << i;
    EXPECT_FLOAT_EQ(m.NoeudsLus[i].Z, 3) << i;
  }
}

TEST_F(TLecture, LimiteDesNoeuds) {
  const std::string l = LigneNoeud(TexteFixe("N", 50));
  struct Cas {
    int lignes, max, attendu;
  };
  // Nodes stop exactly at max: 6 lines under max 5 give 5, 4 lines give 4, and an empty file gives
  // 0 with only index 0 left in the array.
  for (const Cas& c : {Cas{5, 5, 5}, Cas{6, 5, 5}, Cas{4, 5, 4}, Cas{0, 5, 0}}) {
    LitNoeuds(std::vector<std::string>(static_cast<std::size_t>(c.lignes), l), c.max);
    EXPECT_EQ(nombre, c.attendu) << c.lignes << " lines, max " << c.max;
    // Each new read replaces the previous arrays rather than adding to them.
    EXPECT_EQ(m.NoeudsLus.size(), static_cast<std::size_t>(c.attendu) + 1);
  }
}

TEST_F(TLecture, LimiteDesArcsEtModesNonSelectionnes) {
  const std::string route = LigneArc("0000000001", "0000000002", "0007", "0010.000", "0000");
  const std::string pl = LigneArc("0000000001", "0000000002", "0702", "0010.000", "0000");
  // Deselects the mode used by the pl lines, code 702; the route lines use code 7.
  m.ModeRoute55PL().Selectionne = false;
  struct Cas {
    std::vector<std::string> lignes;
    int max, attendu;
    const char* raison;
  };
  // Unlike nodes, arcs hold max - 1 records: 5 lines under max 5 give 4. Skipped lines take no
  // slot, so in the third case the four route lines under max 4 still give 3.
  const Cas cas[] = {
      {{route, route, route, route, route}, 5, 4, "max lines of selected modes give max - 1 arcs"},
      {{route, route, route}, 5, 3, "fewer lines than the limit"},
      {{pl, route, pl, pl, route, route, route}, 4, 3, "lines of unselected modes use no slot"},
      {{pl, pl}, 5, 0, "only unselected modes"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(LitArcs(c.lignes, c.max), c.attendu) << c.raison;
    EXPECT_EQ(m.NbArcsLus, c.attendu) << c.raison;
    EXPECT_EQ(m.ArcsLus.size(), static_cast<std::size_t>(c.attendu) + 1) << c.raison;
    for (int i = 1; i <= c.attendu; ++i) EXPECT_EQ(m.ArcsLus[i].Mode, 7) << c.raison;
  }
  EXPECT_TRUE(t.plateforme.messages.empty());
}

TEST_F(TLecture, FichierDesArcsDuJeuDEssai) {
  ASSERT_TRUE(LitFichierNoeuds(m, FichierGrapheTest("noeuds.dat"), m.NbNoeudsMax, nombre));
  // Disabled first, so the assertion below shows that reading timetabled arcs turns the menu item
  // back on.
  m.Menus.Active("menTempsDébit", false);
  ASSERT_TRUE(LitFichierArcs(m, FichierGrapheTest("arcs.dat"), m.NbArcsMax, nombre));
  ASSERT_EQ(nombre, 9);  // the blank line is no arc
  EXPECT_TRUE(m.HorairesPresents);
  EXPECT_TRUE(m.Menus.EstActif("menTempsDébit"));
  EXPECT_TRUE(t.plateforme.messages.empty());
  struct Attendu {
    int16_t mode, de, vers;
    float longueur, temps;
    int16_t depart, arrivee;
    const char* jours;
    int32_t numero, capacite;
  };
  // Entry 0 is empty to match the 1-based arcs. Arc 1 has no time, so it comes from length at
  // speed 70: 130.5 * 60 / 70. Arc 4 departs at 1430 and arrives at 30, so its time is 1440 - 1430
  // + 30 = 40. Arc 6, of code 91, gets 1.2 * 60 / 3 = 24, and arc 7, of code 811, gets 25 * 60 / 8
  // = 187.5.
  const Attendu a[] = {
      {},
      {7, 1, 2, 130.5f, 130.5f * 60 / 70, 0, 0, "0      ", 1200, 2000},
      {6, 2, 3, 110, 60, 0, 0, "0      ", 0, 0},
      {4, 1, 2, 120, 65, 480, 545, "11111  ", 4512, 500},
      {4, 2, 1, 120, 40, 1430, 30, "1111111", 4513, 500},
      {3, 1, 3, 235, 75, 420, 495, "1111100", 8401, 1000},
      {91, 1, 5, 1.2f, 24, 0, 0, "0      ", 0, 0},
      {811, 5, 4, 25, 187.5f, 0, 0, "0      ", 0, 0},
      {702, 4, 2, 110, 120, 0, 0, "0      ", 300, 800},
      {72, 0, 6, 12, 14.4f, 0, 0, "0      ", 0, 0},
  };
  for (int i = 1; i <= 9; ++i) {
    const TArc& arc = m.ArcsLus[i];
    EXPECT_EQ(arc.Mode, a[i].mode) << i;
    EXPECT_EQ(arc.IndiceDe, a[i].de) << i;
    EXPECT_EQ(arc.IndiceVers, a[i].vers) << i;
    EXPECT_FLOAT_EQ(arc.Longueur, a[i].longueur) << i;
    EXPECT_FLOAT_EQ(arc.Temps, a[i].temps) << i;
    EXPECT_EQ(arc.HeureDepart, a[i].depart) << i;
    EXPECT_EQ(arc.HeureArrivee, a[i].arrivee) << i;
    EXPECT_EQ(arc.Jours, a[i].jours) << i;
    EXPECT_EQ(arc.NumeroLigne, a[i].numero) << i;
    EXPECT_EQ(arc.Capacite, a[i].capacite) << i;
    EXPECT_FALSE(arc.ErreurHoraire) << i;
  }
  // Arc 9 keeps its origin code 99999 while its origin index is 0, so an arc whose code has no
  // node is kept rather than dropped.
  EXPECT_EQ(m.ArcsLus[1].dblCodeDe, 75056);
  EXPECT_EQ(m.ArcsLus[9].dblCodeDe, 99999);
  EXPECT_FLOAT_EQ(m.ArcsLus[1].Vitesse, 70);
  EXPECT_EQ(m.ArcsLus[1].VitesseMax, 90);
  // The two text fields are fixed at 8 characters: "VOIE-B" comes back padded with blanks, and an
  // absent Texte1 reads as 8 blanks.
  EXPECT_EQ(m.ArcsLus[5].Texte1, "MISSION1");
  EXPECT_EQ(m.ArcsLus[5].Texte2, "VOIE-B  ");
  EXPECT_EQ(m.ArcsLus[5].NumeroMission, 42);
  EXPECT_EQ(m.ArcsLus[4].Texte1, TexteFixe("", 8));
}

TEST_F(TLecture, ModeDeselectionneDuJeuDEssai) {
  m.ModeRoute55PL().Selectionne = false;
  LitFichierArcs(m, FichierGrapheTest("arcs.dat"), m.NbArcsMax, nombre);
  // Dropping the one 702 arc packs the remaining arcs with no gap, so the former ninth arc becomes
  // arc 8.
  EXPECT_EQ(nombre, 8);
  EXPECT_EQ(m.ArcsLus[8].Mode, 72);
}

TEST_F(TLecture, HorairesEtTempsDesArcs) {
  struct Cas {
    std::string de, vers, mode, longueur, temps, depart, arrivee;
    int16_t heureDepart, heureArrivee;
    float tempsAttendu, longueurAttendue;
    const char* raison;
  };
  // Clock columns are hhmm and become minutes since midnight, e.g. "2350" is 1430. A timetabled
  // arc takes its time from the clocks, adding a day when arrival is earlier: 1440 - 1430 + 30 =
  // 40. Equal clocks give 0.0001 between two places but 0 on a loop. A missing length follows the
  // mode's speed: 30 minutes of mode 4 give 55, and 45 minutes of code 822 give 33.75.
  const Cas cas[] = {
      {"0000000001", "0000000002", "0004", "0100.000", "0000", "2350", "0030", 1430, 30, 40, 100,
       "a service across midnight"},
      {"0000000001", "0000000002", "0004", "0100.000", "0000", "0800", "0800", 480, 480, 0.0001f, 100,
       "same minute between two places"},
      {"0000000001", "0000000001", "0004", "0100.000", "0000", "0800", "0800", 480, 480, 0, 100,
       "same minute on a loop"},
      {"0000000001", "0000000002", "0004", "0100.000", "0100", "0000", "0000", 0, 0, 60, 100,
       "timetabled mode without timetable keeps its time column"},
      {"0000000001", "0000000002", "0004", "0000.000", "0000", "0000", "0030", 0, 30, 30, 55,
       "departure at midnight; the length from the speed"},
      {"0000000001", "0000000002", "0007", "0100.000", "0000", "0800", "0900", 800, 900, 100 * 60.0f / 70, 100,
       "a road keeps its clock columns as read"},
      {"0000000001", "0000000002", "0007", "0000.000", "0100", "0000", "0000", 0, 0, 60, 70,
       "length from the time"},
      {"0000000001", "0000000002", "0822", "0000.000", "0000", "0930", "1015", 570, 615, 45, 33.75f,
       "Tram 45 is timetabled"},
  };
  for (const Cas& c : cas) {
    // Cleared per case so that each case must raise no message of its own.
    t.plateforme.messages.clear();
    ASSERT_EQ(LitArcs({LigneArc(c.de, c.vers, c.mode, c.longueur, c.temps, c.depart, c.arrivee)}), 1) << c.raison;
    const TArc& a = m.ArcsLus[1];
    EXPECT_EQ(a.HeureDepart, c.heureDepart) << c.raison;
    EXPECT_EQ(a.HeureArrivee, c.heureArrivee) << c.raison;
    EXPECT_FLOAT_EQ(a.Temps, c.tempsAttendu) << c.raison;
    EXPECT_FLOAT_EQ(a.Longueur, c.longueurAttendue) << c.raison;
    EXPECT_TRUE(t.plateforme.messages.empty()) << c.raison;
  }
}

TEST_F(TLecture, ErreurHoraire) {
  LitArcs({LigneArc("0000000001", "0000000002", "0007", "0010.000", "0000"),
           LigneArc("0000000012", "0000000034", "0004", "0100.000", "0130", "2500", "0000")});
  ASSERT_EQ(nombre, 2);
  const TArc& a = m.ArcsLus[2];
  EXPECT_EQ(a.HeureDepart, 1500);
  EXPECT_EQ(a.HeureArrivee, 1440);
  // With the clocks rejected, the time falls back to the time column: "0130" is 90 minutes.
  EXPECT_FLOAT_EQ(a.Temps, 90);  // the time column, in minutes
  EXPECT_TRUE(a.ErreurHoraire);
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  const TMessageMontre& msg = t.plateforme.messages[0];
  EXPECT_EQ(msg.texte,
            "T.C. 12  -  34 (ligne 2 du fichier arcs) :\n"
            "Heure de départ = 1500\n"
            "Heure d'arrivée = 1440\n"
            "Prière de corriger cette erreur");
  EXPECT_EQ(msg.titre, "Erreur dans le fichier des arcs");
  EXPECT_EQ(msg.icone, TIcone::Critique);
  EXPECT_EQ(msg.boutons, TBoutons::OK);
  // The model's Message keeps the text that was last shown.
  EXPECT_EQ(m.Message, msg.texte);
}

TEST_F(TLecture, QuestionDesValeursNulles) {
  const std::string nul = LigneArc("0000000001", "0000000002", "0007", "0000.000", "0000");
  const std::string bon = LigneArc("0000000001", "0000000002", "0007", "0010.000", "0000");
  // Yes asks again on the next such arc.
  t.plateforme.reponsesMsgBox = {TReponse::Oui, TReponse::Oui};
  // Both zero-value lines are still kept, so all three lines count; each Yes answer leads to the
  // question being asked again at the next such line.
  EXPECT_EQ(LitArcs({nul, bon, nul}), 3);
  ASSERT_EQ(t.plateforme.messages.size(), 2u);
  EXPECT_EQ(t.plateforme.messages[0].texte,
            "Ligne 1 du fichier arcs :\n"
            "La distance et le temps de trajet ont une valeur nulle !\n"
            "Prière de corriger cette erreurVoulez-vous continuer à tester cette erreur ?");
  EXPECT_EQ(t.plateforme.messages[0].titre, "Erreur dans le fichier des arcs");
  EXPECT_EQ(t.plateforme.messages[0].boutons, TBoutons::OuiNon);
  EXPECT_EQ(t.plateforme.messages[0].icone, TIcone::Aucune);
  EXPECT_NE(t.plateforme.messages[1].texte.find("Ligne 3 du fichier arcs :"), std::string::npos);

  // No stops the questions for the rest of the file, not for the next one.
  t.plateforme.messages.clear();
  t.plateforme.reponsesMsgBox = {TReponse::Non};
  EXPECT_EQ(LitArcs({nul, nul, nul}), 3);
  EXPECT_EQ(t.plateforme.messages.size(), 1u);
  t.plateforme.messages.clear();
  t.plateforme.reponsesMsgBox = {TReponse::Non};
  LitArcs({nul});
  EXPECT_EQ(t.plateforme.messages.size(), 1u);
}

TEST_F(TLecture, LignesIgnoreesEtVitessesNullesSignaleesEnUneFois) {
  m.ModeFerry37().Vitesse = 0;
  // Pads past the other fields so that 99999 lands in the mission field, which is too large for a
  // signed 16-bit value.
  const std::string missionHorsLimites =
      LigneArc("0000000001", "0000000002", "0007", "0010.000", "0000") + " " + std::string(10, ' ') + " " +
      std::string(10, ' ') + std::string(17, ' ') + "99999";
  LitArcs({
      LigneArc("0000000001", "0000000002", "0007", "0010.000", "0000"),
      LigneArc("0000000001", "0000000002", "0005", "0010.000", "0000"),  // no mode has code 5
      missionHorsLimites,                                                 // beyond 16 bits
      LigneArc("0000000001", "0000000002", "0002", "0010.000", "0000"),  // ferry without speed
      LigneArc("0000000001", "0000000002", "0002", "0000.000", "0030"),
      "",                                                                 // no record, no error
      LigneArc("0000000001", "0000000002", "abcd", "0010.000", "0000"),  // no number: code 0
  });
  EXPECT_EQ(nombre, 3);
  EXPECT_FLOAT_EQ(m.ArcsLus[2].Temps, 0);
  EXPECT_FLOAT_EQ(m.ArcsLus[2].Longueur, 10);
  EXPECT_FLOAT_EQ(m.ArcsLus[3].Temps, 30);
  EXPECT_FLOAT_EQ(m.ArcsLus[3].Longueur, 0);
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  // All the problems are gathered into one message per file, with one sentence per cause, each
  // listing its line numbers in order.
  EXPECT_EQ(t.plateforme.messages[0].texte,
            "Fichier " + dossier.Fichier("a.dat") +
                " :\n"
                "Lignes ignorées, aucun mode n'a ce code : 2, 7\n"
                "Lignes ignorées, valeur trop grande pour son champ : 3\n"
                "Vitesse du mode nulle, temps ou distance laissé à 0 : lignes 4, 5");
  EXPECT_EQ(t.plateforme.messages[0].titre, "Erreur dans le fichier des arcs");
  EXPECT_EQ(m.Message, t.plateforme.messages[0].texte);
}

TEST_F(TLecture, ValeurTropGrandePourUnChampEntier) {
  const std::string base = LigneArc("0000000001", "0000000002", "0007", "0010.000", "0000");
  struct Cas {
    std::string ligne;
    const char* raison;
  };
  const Cas cas[] = {
      {LigneArc("0000000001", "0000000002", "0007", "0010.000", "0000", "0000", "0000", "0000000", "9.9E99"),
       "line number beyond 32 bits"},
      {LigneArc("0000000001", "0000000002", "0007", "0010.000", "0000", "4E+4", "0000"), "departure beyond 16 bits"},
      {LigneArc("0000000001", "0000000002", "0007", "1E+99999", "0000"), "length beyond single precision"},
  };
  for (const Cas& c : cas) {
    t.plateforme.messages.clear();
    EXPECT_EQ(LitArcs({base, c.ligne}), 1) << c.raison;
    ASSERT_EQ(t.plateforme.messages.size(), 1u) << c.raison;
    EXPECT_NE(t.plateforme.messages[0].texte.find("valeur trop grande pour son champ : 2"), std::string::npos)
        << c.raison;
  }
  // An unreadable population drops the node line too, reported under the node-file title, and the
  // next line is still read.
  LitNoeuds({TexteFixe("Nom", 50) + " 0000000001 9E+99999 0001.000 0002.000 0003.00000", LigneNoeud(TexteFixe("N", 50))});
  EXPECT_EQ(nombre, 1);
  EXPECT_EQ(t.plateforme.messages.back().titre, "Erreur dans le fichier des noeuds");
}

// A number written with a huge exponent reads as no finite number; a time
// or length the mode's speed derives may not fit single precision. Such a
// line is skipped and named, as an integer too large for its field is, and
// never reaches a saved file as "." or "0.".
TEST_F(TLecture, NombresInfinisEtValeursDeriveesHorsSimplePrecision) {
  // Sets mode 7's speed near the float maximum so that times or lengths derived from it can
  // overflow.
  float* vitesseMode7 = nullptr;
  for (auto& mode : m.TableModes)
    if (mode.Code == 7) vitesseMode7 = &mode.Vitesse;
  ASSERT_NE(vitesseMode7, nullptr);
  *vitesseMode7 = 3.4e38f;
  LitArcs({
      LigneArc("0000000001", "0000000002", "0007", "0010.000", "0000"),
      LigneArc("     1e999", "0000000002", "0007", "0010.000", "0000"),              // origin code
      LigneArc("0000000001", "    -1e999", "0007", "0010.000", "0000"),              // destination code
      LigneArc("0000000001", "0000000002", "0007", "0010.000", "0000", "0000", "0000", "  1e999"),  // days
      LigneArc("0000000001", "0000000002", "0091", " 3.4E+38", "0000"),              // walk time overflows
      LigneArc("0000000001", "0000000002", "0007", "0000.000", "0200"),              // length overflows
      LigneArc("0000000003", "0000000004", "0007", "0000.000", "0100"),
  });
  ASSERT_EQ(nombre, 2);
  ASSERT_EQ(m.ArcsLus.size(), 3u);
  EXPECT_EQ(m.ArcsLus[2].dblCodeDe, 3) << "the lines after a dropped one move up";
  EXPECT_FLOAT_EQ(m.ArcsLus[2].Longueur, 3.4e38f);
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte, "Fichier " + dossier.Fichier("a.dat") +
                                                " :\nLignes ignorées, valeur trop grande pour son champ : 2, 3, 4, 5, 6");

  t.plateforme.messages.clear();
  LitNoeuds({LigneNoeud(TexteFixe("A", 50), "     1e999"), LigneNoeud(TexteFixe("B", 50)),
             TexteFixe("C", 50) + " 0000000001    1e999 0001.000 0002.000 0003.00000"});
  EXPECT_EQ(nombre, 1);
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte, "Fichier " + dossier.Fichier("n.dat") +
                                                " :\nLignes ignorées, valeur trop grande pour son champ : 1, 3");
}

TEST_F(TLecture, FichierAbsentNeChangeRien) {
  LitNoeuds({LigneNoeud(TexteFixe("N", 50))});
  LitArcs({LigneArc("0000000042", "0000000042", "0004", "0010.000", "0000", "0800", "0900")});
  ASSERT_TRUE(m.HorairesPresents);
  t.plateforme.messages.clear();
  // A value that a failed call must leave as it was.
  int32_t n = 77;
  EXPECT_FALSE(LitFichierNoeuds(m, dossier.Fichier("absent.dat"), 100, n));
  EXPECT_FALSE(LitFichierArcs(m, dossier.Fichier("absent.dat"), 100, n));
  EXPECT_EQ(n, 77);
  // The node and arc arrays from the earlier successful reads stay in place.
  EXPECT_EQ(m.NbNoeudsLus, 1);
  EXPECT_EQ(m.NoeudsLus.size(), 2u);
  EXPECT_EQ(m.NbArcsLus, 1);
  EXPECT_EQ(m.ArcsLus.size(), 2u);
  EXPECT_FALSE(m.HorairesPresents);  // it describes the last arc file asked for
  // Each missing file raises its own message; the first names the path that was not found.
  ASSERT_EQ(t.plateforme.messages.size(), 2u);
  EXPECT_EQ(t.plateforme.messages[0].texte, "Ce fichier ou répertoire n'existe pas : " + dossier.Fichier("absent.dat"));
}

TEST_F(TLecture, ProgressionDesIndices) {
  std::vector<std::string> lignes(25, LigneArc("0000000001", "0000000002", "0007", "0010.000", "0000"));
  LitArcs(lignes);
  // Panel 5 first shows the arc indexing step.
  EXPECT_EQ(t.plateforme.historiquePanneau5.front(), "Implémente les indices des arcs provisoires...");
  // Start, every tenth arc, end.
  EXPECT_EQ(t.plateforme.barre.size(), 4u);
  EXPECT_FALSE(t.plateforme.barre.back().first);
}

}  // namespace
