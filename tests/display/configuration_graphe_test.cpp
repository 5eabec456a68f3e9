/*
 * Checks how the graph configuration display turns the model into text. AfficheConfigurationGraphe
 * writes counts, totals, file names and yes/no choices into the two panels Config and Zek, then
 * calls the configuration's Observateur. Totals are formatted by TextePopulation and
 * TexteLongueur, whose decimal separator comes from Locale.SeparateurDecimal or, when that is
 * unset, from LC_NUMERIC. The last tests go through ChargeGraphe to show that loading a graph
 * refills the panels, and how the file boxes choose between a chosen data set and the files in
 * use.
 */
#include "display/configuration_graphe.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <string>

#include "display/commandes_vyrzek.h"
#include "display/menus_vyrzek.h"
#include "model/chargement.h"
#include "support/dossier_temporaire.h"
#include "support/graphe_test.h"
#include "support/locale_numerique.h"
#include "support/reseau_genere.h"

namespace {

const char* const kBoitesValeurs[] = {"NombreDeNoeuds",   "NombreDArcs",        "NombreDeModes", "NombreDeNiveaux",
                                      "PopulationTotale", "NombreDeKilomètres", "ChoixMissions", "ChoixJoursHeures",
                                      "FichNoeudsNivn",   "FichArcsNivn"};

// Before any filling each box holds its placeholder. The two panels do not share every box, so an
// empty expected text marks a box that one panel lacks or leaves blank, such as NomDeLEspace on
// Zek or NombreZoomsNodaux on Config.
TEST(AfficheConfigurationGraphe, TextesInitiauxAvantToutRemplissage) {
  TModeleTest t;
  const TConfigurationGraphe& c = t.m.ConfigurationGraphe;
  const struct {
    const char* boite;
    const char* config;
    const char* zek;
  } cas[] = {
      {"NomDeLEspace", "Nom Espace", ""},
      {"FichNoeudsNivn", "Fichiers noeuds", "Fichiers noeuds"},
      {"FichArcsNivn", "Fichiers arcs", "Fichiers arcs"},
      {"NombreDeNoeuds", "NbN", "NbN"},
      {"NombreDArcs", "NbA", "NbA"},
      {"NombreDeModes", "NbM", "NbM"},
      {"NombreDeNiveaux", "NbR", "NbR"},
      {"NombreDeZooms", "NbZ", ""},
      {"NombreZoomsNodaux", "", "NbZN"},
      {"NombreZoomsMultinodaux", "", "NbZM"},
      {"PopulationTotale", "NbH", "NbH"},
      {"NombreDeKilomètres", "NbK", "NbK"},
      {"ChoixMissions", "OUI", "OUI"},
      {"ChoixJoursHeures", "OUI", "OUI"},
  };
  for (const auto& k : cas) {
    EXPECT_EQ(c.Config.Texte(k.boite), k.config) << k.boite;
    EXPECT_EQ(c.Zek.Texte(k.boite), k.zek) << k.boite;
  }
  EXPECT_EQ(c.Config.Titre, "CONFIGURATION DU GRAPHE");
  // NbKilomètres, unlike NombreDeKilomètres, holds the caption text, which stays in place.
  EXPECT_EQ(c.Config.Texte("NbKilomètres"), "Longueur totale des arcs :");
}

TEST(AfficheConfigurationGraphe, RemplitLesDeuxPanneaux) {
  TGrapheTest g(3);
  // The expected total of 1234 is the sum of these two populations.
  g.m.Noeuds[1].Population = 1000;
  g.m.Noeuds[2].Population = 234;
  g.Arc(1, 2, g.m.ModeRoute70VI().Code);
  g.Arc(2, 3, g.m.ModeTGV220().Code);
  // Only arc 2's length is set here; the expected 12.5 is the total length over both arcs, not
  // this single value.
  g.m.Arcs[2].Longueur = 2.5f;
  // The mode box shows this census field.
  g.m.Recensement.NbModesPresents = 2;
  TConfigurationGraphe& c = g.m.ConfigurationGraphe;
  c.NbZoomsNodaux = 1;
  c.NbZoomsMultinodaux = 2;
  c.NiveauGraphe = 2;
  c.FichierNoeudsACharger = "/data/noeuds/n93.dat";
  c.AvecJoursEtHeures = "OUI";
  int avis = 0;
  // Counts the notifications, because one filling must notify exactly once.
  c.Observateur = [&] { ++avis; };

  const struct {
    const char* boite;
    const char* texte;
  } communs[] = {
      {"NombreDeNoeuds", "3"},  {"NombreDArcs", "2"},         {"NombreDeModes", "2"},
      {"NombreDeNiveaux", "2"}, {"PopulationTotale", "1234"}, {"NombreDeKilomètres", "12.5"},
      {"ChoixMissions", "NON"}, {"ChoixJoursHeures", "OUI"},  {"FichNoeudsNivn", "/data/noeuds/n93.dat"},
      {"FichArcsNivn", ""},
  };
  // The separator is set before filling so that 12.5 is written with a point, whatever LC_NUMERIC
  // says.
  g.m.Locale.SeparateurDecimal = ".";
  AfficheConfigurationGraphe(g.m);
  for (const auto& k : communs) {
    EXPECT_EQ(c.Config.Texte(k.boite), k.texte) << k.boite;
    EXPECT_EQ(c.Zek.Texte(k.boite), k.texte) << k.boite;
  }
  EXPECT_EQ(c.Zek.Texte("NombreZoomsNodaux"), "1");
  EXPECT_EQ(c.Zek.Texte("NombreZoomsMultinodaux"), "2");
  // Config has a single zoom row, fed from NbZoomsNodaux (1) and not from NbZoomsMultinodaux (2).
  // Zek shows both counts separately.
  EXPECT_EQ(c.Config.Texte("NombreDeZooms"), "1") << "Config's zoom row counts nodal zooms";
  EXPECT_EQ(c.Config.Boite("NombreZoomsMultinodaux"), nullptr);
  EXPECT_EQ(c.Config.Texte("NomDeLEspace"), "Nom Espace") << "never filled";
  EXPECT_EQ(avis, 1);
}

TEST(AfficheConfigurationGraphe, GrapheVide) {
  TModeleTest t;
  AfficheConfigurationGraphe(t.m);
  for (const char* b : {"NombreDeNoeuds", "NombreDArcs", "PopulationTotale", "NombreDeKilomètres"}) {
    EXPECT_EQ(t.m.ConfigurationGraphe.Config.Texte(b), "0") << b;
    EXPECT_EQ(t.m.ConfigurationGraphe.Zek.Texte(b), "0") << b;
  }
  // After filling, ChoixMissions reads NON, although its placeholder is OUI.
  EXPECT_EQ(t.m.ConfigurationGraphe.Config.Texte("ChoixMissions"), "NON") << "from start-up";
}

// Populations add up exactly; a single-precision sum stays at 16 777 216
// once it gets there, however many inhabitants follow.
TEST(CalculeTotauxGraphe, LaPopulationSAdditionneSansPerte) {
  TGrapheTest g(1001);
  g.m.Noeuds[1].Population = 16777216;
  for (int i = 2; i <= 1001; ++i) g.m.Noeuds[i].Population = 1;
  g.m.Locale.SeparateurDecimal = ",";
  AfficheConfigurationGraphe(g.m);
  // 16 777 216 + 1000 × 1 = 16 778 216 exactly. The integer sum is kept in PopulationTotaleGraphe;
  // only the displayed text is shortened.
  EXPECT_EQ(g.m.ConfigurationGraphe.PopulationTotaleGraphe, 16778216);
  EXPECT_EQ(g.m.ConfigurationGraphe.Config.Texte("PopulationTotale"), "1,677822E+07");
}

// From 10 000 000 up, the text switches to a mantissa of at most seven significant digits and an
// exponent, with trailing zeros dropped. For example, 56123456 gives 5.6123456, which is rounded
// to 5,612346 with the comma separator.
TEST(TextePopulation, FormeCourteDUnNombreSimple) {
  struct {
    int64_t population;
    const char* texte;
  } cas[] = {
      {0, "0"},
      {9999999, "9999999"},
      {10000000, "1E+07"},
      {56123456, "5,612346E+07"},
      {16778216, "1,677822E+07"},
      {33554445, "3,355445E+07"},  // half rounded up on the exact sum
      {99999995, "1E+08"},
      {99999994, "9,999999E+07"},
      {3000000000LL, "3E+09"},
      {-12345678, "-1,234568E+07"},
  };
  // 99999995 rounds its mantissa up to 10.000000 and so moves to 1E+08, while 99999994 stays at
  // 9,999999E+07.
  TModeleTest t;
  t.m.Locale.SeparateurDecimal = ",";
  for (const auto& c : cas) EXPECT_EQ(TextePopulation(t.m, c.population), c.texte) << c.population;
}

// Each case builds its own model, so one case's separator cannot leak into the next. 12345678
// passes the 10 000 000 threshold and takes the same short form as a population, while 100 is
// written without a decimal part.
TEST(TexteLongueur, SeparateurDeLUtilisateur) {
  struct {
    float longueur;
    const char* separateur;
    const char* texte;
  } cas[] = {
      {1234.5f, ",", "1234,5"},        {1234.5f, ".", "1234.5"}, {0.25f, ",", "0,25"},
      {12345678, ",", "1,234568E+07"}, {100, ",", "100"},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    t.m.Locale.SeparateurDecimal = c.separateur;
    EXPECT_EQ(TexteLongueur(t.m, c.longueur), c.texte) << c.longueur;
  }
}

// With SeparateurDecimal left unset, the separator is read from the C library's numeric locale. It
// is a point under the default C locale and a comma once TLocaleNumerique switches LC_NUMERIC to
// kLocaleFrancaise.
TEST(TexteLongueur, SansReglageLeSeparateurVientDeLC_NUMERIC) {
  TModeleTest t;
  EXPECT_EQ(TexteLongueur(t.m, 1234.5f), "1234.5") << "C locale";
  TLocaleNumerique francaise(kLocaleFrancaise);
  // ASSERT stops the test if the French locale cannot be installed, instead of going on to report
  // a separator that would say nothing.
  ASSERT_TRUE(francaise.Installee()) << kLocaleFrancaise << " is missing: ./test generates it";
  EXPECT_EQ(TexteLongueur(t.m, 1234.5f), "1234,5");
}

// Goes through the whole load. Menus and commands are installed first; then ChargeGraphe reads the
// two generated files, and the panels must show the counts without a separate call to
// AfficheConfigurationGraphe.
TEST(AfficheConfigurationGraphe, LeChargementRemplitLesPanneaux) {
  TDossierTemporaire dossier;
  const std::string noeuds = dossier / "n.dat", arcs = dossier / "a.dat";
  EcritLignesFichier(noeuds, {LigneNoeudGeneree(1, 2), LigneNoeudGeneree(2, 2), LigneNoeudGeneree(3, 2)});
  EcritLignesFichier(arcs, {LigneArcGeneree(1, 2, 7, 10, 0, 0, 0), LigneArcGeneree(2, 3, 75, 1, 0, 0, 0)});
  TModeleTest t;
  DeclareMenusVyrZek(t.m.Menus);
  InstalleCommandesVyrZek(t.m);
  t.m.FichierNoeuds = noeuds;
  t.m.FichierArcs = arcs;
  ASSERT_TRUE(ChargeGraphe(t.m));
  const TPanneauConfiguration& p = t.m.ConfigurationGraphe.Config;
  EXPECT_EQ(p.Texte("NombreDeNoeuds"), "3");
  EXPECT_EQ(p.Texte("NombreDArcs"), "2");
  EXPECT_EQ(p.Texte("NombreDeModes"), std::to_string(t.m.Recensement.NbModesPresents));
  EXPECT_EQ(p.Texte("FichNoeudsNivn"), noeuds) << "a graph opened by its files is named by them";
  EXPECT_EQ(p.Texte("FichArcsNivn"), arcs);
}

// A graph opened by its own files, no data set chosen: the boxes name the
// files in use; a chosen data set keeps its name.
TEST(AfficheConfigurationGraphe, LesBoitesFichiersNommentLeGrapheEnUsage) {
  TModeleTest t;
  t.m.FichierNoeuds = "/etudes/noeuds/n157eu.dat";
  t.m.FichierArcs = "/etudes/arcs/a157eu01.dat";
  t.m.ConfigurationGraphe.FichierArcsACharger = "/jeux/arcs/a036fr01.dat";
  AfficheConfigurationGraphe(t.m);
  // Both panels must agree. The node box falls back to FichierNoeuds because no node file was
  // chosen, while the arc box shows FichierArcsACharger instead of FichierArcs; Caption labels any
  // failure by panel.
  for (const TPanneauConfiguration* p : {&t.m.ConfigurationGraphe.Config, &t.m.ConfigurationGraphe.Zek}) {
    EXPECT_EQ(p->Texte("FichNoeudsNivn"), "/etudes/noeuds/n157eu.dat") << p->Caption;
    EXPECT_EQ(p->Texte("FichArcsNivn"), "/jeux/arcs/a036fr01.dat") << p->Caption;
  }
}

}  // namespace
