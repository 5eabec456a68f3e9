// Every number a file, a setting, a list or a dialog gives is read the same
// whatever the user's regional settings: "." as the decimal point, or the
// separator the program takes for typed numbers, never the C library's own
// conversions, which take a comma under French settings. The same readings
// under the C locale and under French settings.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "display/initialisation.h"
#include "display/vue.h"
#include "model/fichiers_graphe.h"
#include "model/modele.h"
#include "model/reglages.h"
#include "model/reseaux_partiels.h"
#include "paths/resultats_chemins.h"
#include "relief/dialogue_couts.h"
#include "platform/locale_nombres.h"
#include "platform/texte.h"
#include "support/dossier_temporaire.h"
#include "support/locale_numerique.h"
#include "support/modele_test.h"
#include "thematic/fixtures_valeurs.h"
#include "thematic/lecture_valeurs.h"

namespace {

// One node line: name, code, population, x, y, z in their columns.
std::string LigneNoeud(const std::string& nom, const std::string& code, const std::string& population,
                       const std::string& x, const std::string& y, const std::string& z) {
  // The name always fills exactly 50 characters, padded or cut by TexteFixe, so the code and
  // numbers after it fall in their columns even when the name has accents.
  return TexteFixe(nom, 50) + " " + code + " " + population + " " + x + " " + y + " " + z;
}

// One arc line: ends, mode, length km, time, departure, arrival, days, line,
// capacity and the names.
std::string LigneArc(const std::string& de, const std::string& vers, const std::string& longueur,
                     const std::string& temps) {
  // Only the ends, length and time vary. Every other field is a fixed zero picture, so the case
  // compares just the two numbers read.
  return de + " " + vers + " 0007 " + longueur + " " + temps + " 0000 0000 0000000 000000 000000 " +
         TexteFixe("PARIS", 10) + " " + TexteFixe("LYON", 10);
}

// One reading checked under each locale. quoi names the case in failure messages, and attendu is
// the exact text that must come out under every locale.
struct TLecture {
  const char* quoi;
  // What was read, as exact texts.
  std::function<std::string(const TDossierTemporaire&)> lit;
  const char* attendu;
};

// The table is built once as a function-local static. Each lambda makes its own model and writes
// its files only in the folder it is given, so the cases share no state and can run in any order,
// once per locale.
const std::vector<TLecture>& Lectures() {
  static const std::vector<TLecture> lectures = {
      {"Val",
       [](const TDossierTemporaire&) {
         std::string r;
         // "1.25E2" gives 125, the D exponent in "-0.5D-1" gives -0.05, blanks inside " 1 2.7 5 "
         // are dropped to give 12.75, and "+.25" gives 0.25. Each result is followed by a space,
         // as in the expected text.
         for (const char* t : {"3.5", "123.45", "1.25E2", "-0.5D-1", " 1 2.7 5 ", "+.25"})
           r += TexteExact(Val(t)) + " ";
         return r;
       },
       "3.5 123.45 125 -0.05 12.75 0.25 "},
      {"fichier des noeuds",
       [](const TDossierTemporaire& d) {
         TModeleTest t;
         const std::string chemin = d.Ecrit(
             "n.dat", LigneNoeud("PARIS", "0000000001", "01060728", "0003.500", "0123.450", "1.25E2    ") + "\r\n");
         int32_t nombre = 0;
         // A failed read, or a count other than one, returns a word instead of indexing
         // NoeudsLus[1], so the failure shows as a text mismatch.
         if (!LitFichierNoeuds(t.m, chemin, 10, nombre) || nombre != 1) return std::string("illisible");
         const TNoeud& n = t.m.NoeudsLus[1];
         return TexteExact(n.X) + " " + TexteExact(n.Y) + " " + TexteExact(n.Z) + " " + std::to_string(n.Population);
       },
       "3.5 123.45 125 1060728"},
      {"fichier des arcs",
       [](const TDossierTemporaire& d) {
         TModeleTest t;
         const std::string chemin = d.Ecrit("a.dat", LigneArc("0000000001", "0000000002", "0012.750", "12.5") + "\r\n");
         int32_t nombre = 0;
         if (!LitFichierArcs(t.m, chemin, 10, nombre) || nombre != 1) return std::string("illisible");
         const TArc& a = t.m.ArcsLus[1];
         return TexteExact(a.Longueur) + " " + TexteExact(a.Temps);
       },
       "12.75 12.5"},
      {"fichier arc-valeur",
       [](const TDossierTemporaire& d) {
         TModeleValeurs t;
         const std::string l = LigneArcVal(12, "PARIS", 34, "LYON", "00000000000000000012.50000000000000000000");
         EcritLignesFichier(d.Fichier("av.dat"), {l, l});
         LitFichierArcValeur1(t.m, d.Fichier("av.dat"));
         return TexteExact(t.m.Valeurs.ArcsVal1[2].Valeur);
       },
       "12.5"},
      {"fichier noeud-valeur de l'écrivain",
       [](const TDossierTemporaire& d) {
         TModeleValeurs t;
         // NoeudsVal is sized to NbNoeudsMax + 1 before reading, so the 1-based entries the reader
         // fills exist.
         t.m.Valeurs.NoeudsVal.assign(t.m.NbNoeudsMax + 1, TNoeudValeur{});
         EcritLignesFichier(d.Fichier("nv.dat"),
                            {LigneNoeudVal(1, "00000000000000000012.50000000000000000000", "PARIS")});
         LitFichierNoeudValeur1(t.m, d.Fichier("nv.dat"));
         return TexteExact(t.m.Valeurs.NoeudsVal[1].Valeur1);
       },
       "12.5"},
      {"fichier noeud-valeur en éléments libres",
       [](const TDossierTemporaire& d) {
         TModeleValeurs t;
         t.m.Valeurs.NoeudsVal.assign(t.m.NbNoeudsMax + 1, TNoeudValeur{});
         // The node code may be unpadded ("2"), and the value may carry an exponent: "-3.25E1"
         // gives -32.5.
         EcritLignesFichier(d.Fichier("nl.dat"), {"0000000001 12.5", "2 -3.25E1"});
         LitFichierNoeudValeur1(t.m, d.Fichier("nl.dat"));
         return TexteExact(t.m.Valeurs.NoeudsVal[1].Valeur1) + " " + TexteExact(t.m.Valeurs.NoeudsVal[2].Valeur1);
       },
       "12.5 -32.5"},
      {"fichier des paramètres",
       [](const TDossierTemporaire& d) {
         TModeleTest t;
         // The ini file holds points as decimal separators, and ChargeParametres must read 0.695,
         // -12.25 and 8.75 even where the C library expects a comma.
         t.m.Reglages.FichierIni = d.Ecrit("vyrzek.ini",
                                           "[Affichage]\nCoeffZoom=0.695\nAbscisseZoom=-12.25\n"
                                           "[Modes de transport]\nBus 8.Vitesse=8.75\n");
         ChargeParametres(t.m);
         return TexteExact(t.m.Affichage.CoeffZoom) + " " + TexteExact(t.m.Affichage.AbscisseZoom) + " " +
                TexteExact(t.m.TableModes[kModeBus8].Vitesse);
       },
       "0.695 -12.25 8.75"},
      {"nombres tapés dans les résultats des chemins minimaux",
       [](const TDossierTemporaire&) {
         TModeleTest t;
         InstalleCommandesResultatsChemins(t.m);
         InitialiseFormCM(t.m);
         // The expected 12 and 4 are what half-to-even rounding gives: 12.5 goes down to the even
         // 12 and 3.5 goes up to 4. "1.25E-1" must give 0.125.
         t.m.FormCM.EntréeNbMin = "12.5";
         t.m.FormCM.EntréeNbEq = "3.5";
         t.m.FormCM.ValeurDeAlphaExpon = "1.25E-1";
         ZekForCM_Ok_Click(t.m);
         const TIndicateursChemins& i = t.m.IndicateursChemins;
         return std::to_string(i.SeuilQuantiteAccessible) + " " + std::to_string(i.NbEquipements) + " " +
                TexteExact(i.AlphaPotentiel);
       },
       "12 4 0.125"},
      {"nombres tapés au séparateur de l'utilisateur",
       [](const TDossierTemporaire&) {
         std::string r;
         // LitNombreLocal uses the separator held by TLocaleNombres and returns an optional.
         // value_or(-1) turns a refused text into "-1" in the result. Blanks around " -0,25 " are
         // dropped and "7" needs no separator.
         const TLocaleNombres virgule{","}, point{"."};
         for (const char* t : {"80,5", " -0,25 ", "1234,5", "7"})
           r += TexteExact(LitNombreLocal(virgule, t).value_or(-1)) + " ";
         return r + TexteExact(LitNombreLocal(point, "12.25").value_or(-1));
       },
       "80.5 -0.25 1234.5 7 12.25"},
      {"vitesse tapée dans les réseaux empruntés",
       [](const TDossierTemporaire& d) {
         TModeleTest t;
         t.m.Reglages.FichierIni = d / "vyrzek.ini";
         // The ini path is in an empty folder and is never written, so the settings load from a
         // missing file. The separator is set to a comma so the typed "80,5" reads as 80.5. A
         // refused validation returns "refusée".
         t.m.Locale.SeparateurDecimal = ",";
         ChargeParametres(t.m);
         TEtatReseaux& r = t.m.Dialogues.Reseaux;
         r.ListeRéseauxPartiels.Elements = {"Route 70 VI"};
         r.ListeRéseauxPartiels.Selection = 0;
         ListeRéseauxPartiels_Click(t.m);
         r.VitesseRésPart = "80,5";
         r.VitMaxRésPart = "100";
         if (!Valid_Click(t.m)) return std::string("refusée");
         return TexteExact(t.m.ModeRoute70VI().Vitesse);
       },
       "80.5"},
      {"éléments des listes des coûts",
       [](const TDossierTemporaire&) {
         TModeleTest t;
         InitialiseAffichage(t.m);
         // Given 1.5 as the current value, opening the dialog must select the element that reads
         // as 1.5, which is index 1. After the dialog closes, the value read back from that
         // element must still be 1.5.
         t.m.Affichage.Coûts.Combo1 = {"1", "1.5", "2"};
         t.m.Affichage.ParamCoutsCombo1 = 1.5;
         menCoûts_Click(t.m);
         const int choisi = t.m.Relief.Couts.Combo1;
         btnQuitter_Click(t.m);
         return std::to_string(choisi) + " " + TexteExact(t.m.Affichage.ParamCoutsCombo1);
       },
       "1 1.5"},
  };
  return lectures;
}

TEST(LectureDesNombres, LesMemesSousLaLocaleCEtSousLaLocaleFrancaise) {
  // Every case runs once under "C" and once under the French locale. Each case gets its own fresh
  // temporary folder.
  for (const char* locale : {"C", kLocaleFrancaise}) {
    TLocaleNumerique l(locale);
    ASSERT_TRUE(l.Installee()) << locale << " is missing: ./test generates it";
    for (const auto& lecture : Lectures()) {
      TDossierTemporaire d;
      EXPECT_EQ(lecture.lit(d), lecture.attendu) << lecture.quoi << " under " << locale;
    }
  }
}

TEST(LectureDesNombres, LaVueEcriteSousLaLocaleFrancaiseSeRelitSousLaLocaleC) {
  TDossierTemporaire d;
  const std::string ini = d / "vyrzek.ini";
  {
    // The view is written while the French locale is installed, in a block that ends before the C
    // locale is installed for the reload.
    TLocaleNumerique l(kLocaleFrancaise);
    ASSERT_TRUE(l.Installee());
    TModeleTest t;
    t.m.Reglages.FichierIni = ini;
    t.m.Affichage.CoeffZoom = 0.6953125f;
    t.m.Affichage.AbscisseZoom = -1234.5f;
    t.m.Affichage.OrdonnéeZoom = 98.25f;
    CalculeCoordonneesEcran(t.m);
  }
  TLocaleNumerique l("C");
  TModeleTest t;
  t.m.Reglages.FichierIni = ini;
  ChargeParametres(t.m);
  // Exact float equality is possible because each value is a binary fraction: 0.6953125 is 89/128,
  // and 98.25 is 393/4.
  EXPECT_EQ(t.m.Affichage.CoeffZoom, 0.6953125f);
  EXPECT_EQ(t.m.Affichage.AbscisseZoom, -1234.5f);
  EXPECT_EQ(t.m.Affichage.OrdonnéeZoom, 98.25f);
}

}  // namespace
