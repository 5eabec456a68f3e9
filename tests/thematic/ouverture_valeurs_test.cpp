/*
 * Checks opening node-value files and what follows from them. OuvreFichierNoeudValeur either asks
 * the platform dialog for file 1 or 2, or takes a path as file 1. It reads file 1, and file 2
 * unless it is still the start-up default. It then sorts values into ValeursNoeuds by absolute
 * value, largest first, sets ModeValeur, and reports failures as messages. Other tests cover node
 * heights, fill colour chosen from the file name, RelitFichiersNoeudValeur, arc values set as arc
 * times by AffecteArcValAuRelief, value-1 circles and reads sized by the file.
 */
#include "thematic/ouverture_valeurs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "model/graphe.h"
#include "support/echec_allocation.h"
#include "support/modele_test.h"
#include "support/surface_test.h"
#include "thematic/fixtures_valeurs.h"
#include "thematic/ronds.h"

namespace {

// Nodes 1..3 with codes 1..3; node-value files 1 and 2 in a folder of their
// own, file 2 still the start-up default unless the test chooses one.
struct TOuverture {
  TModeleValeurs t;
  TDossierTemp d;
  // Counts the calls made to the statistics hook installed below.
  int statistiques = 0;
  std::string f1, f2;
  TOuverture() {
    AjouteNoeuds(t.m, {1, 2, 3});
    f1 = d.Ecrit("stm312.dat", {"1 10 A", "2 -30 B", "3 20 C"});
    f2 = d.Ecrit("autre2.dat", {"3 2 C", "1 1 A"});
    d.Ecrit("stm313.dat", {"1 999 A"});  // the placeholder shipped as default file 2
    t.m.RepertoireRacine = d.Chemin();
    t.m.RepertoireNoeudVal = d.Chemin();
    t.m.FichierNoeudVal1 = f1;
    t.m.FichierNoeudVal2 = d.Chemin() + "/stm313.dat";
    // The statistics display is replaced by a counter, so tests can see whether and how often the
    // opening calls it.
    t.m.Valeurs.AfficheStatistiques = [this](TModele&) { ++statistiques; };
  }
  // The first entry of the sorted values, which is the one with the largest absolute value.
  const TNoeudValeur& Premier() const { return t.m.Valeurs.ValeursNoeuds[1]; }
};

TEST(OuvertureNoeudsValeurs, Fichier1SeulPuisFichier2) {
  TOuverture o;
  o.t.plateforme.reponsesFichier.push_back(o.f1);
  OuvreFichierNoeudValeur(o.t.m, 1);
  ASSERT_EQ(o.t.plateforme.choixFichiers.size(), 1u);
  const TChoixFichier& c = o.t.plateforme.choixFichiers[0];
  EXPECT_EQ(c.titre, "Fichier noeud-valeur 1 (état final)...");
  EXPECT_EQ(c.nomParDefaut, o.f1);
  // Two filter entries, the second for .dat and .txt files.
  ASSERT_EQ(c.filtres.size(), 2u);
  EXPECT_EQ(c.filtres[1].motifs, "*.dat;*.txt");
  EXPECT_EQ(o.t.m.Valeurs.ModeValeur, "Valeur1");
  EXPECT_EQ(o.t.m.Valeurs.NbNoeudsVal1, 3);
  EXPECT_EQ(o.t.m.Valeurs.NoeudsVal[1].Valeur2, 0);  // the default file 2 is not read
  // |-30| is the largest absolute value, so its record comes first whatever its sign.
  EXPECT_EQ(o.Premier().Valeur, -30);                // sorted by |value|
  // Only file 1 was read, and no statistics are shown.
  EXPECT_EQ(o.statistiques, 0);
  EXPECT_TRUE(o.t.m.Menus.EstActif("menStatistiques"));
  EXPECT_TRUE(o.t.m.Menus.EstActif("menAfficheDiffRelatives"));
  EXPECT_EQ(o.t.plateforme.profondeurSablier, 0);

  o.t.plateforme.reponsesFichier.push_back(o.f2);
  // Opening file 2 sorts by value 2 and shows the statistics once.
  OuvreFichierNoeudValeur(o.t.m, 2);
  EXPECT_EQ(o.t.plateforme.choixFichiers[1].titre, "Fichier noeud-valeur 2 (état initial)...");
  EXPECT_EQ(o.t.m.FichierNoeudVal2, o.f2);
  EXPECT_EQ(o.t.m.Valeurs.ModeValeur, "Valeur2");
  EXPECT_EQ(o.t.m.Valeurs.NoeudsVal[3].Valeur2, 2);
  EXPECT_EQ(o.Premier().Indice, 3);  // value 2 of node 3 is the largest
  EXPECT_EQ(o.statistiques, 1);
  EXPECT_TRUE(o.t.plateforme.messages.empty());
}

TEST(OuvertureNoeudsValeurs, DialogueAnnuleRouvreLeFichierCourant) {
  TOuverture o;
  o.t.m.FichierNoeudVal2 = o.f2;
  // nullopt stands for a cancelled dialog: file 1 stays f1, is read again, and the statistics run
  // because file 2 is f2.
  o.t.plateforme.reponsesFichier.push_back(std::nullopt);
  OuvreFichierNoeudValeur(o.t.m, 1);
  EXPECT_EQ(o.t.m.FichierNoeudVal1, o.f1);
  EXPECT_EQ(o.t.m.Valeurs.NbNoeudsVal1, 3);
  EXPECT_EQ(o.statistiques, 1);
}

TEST(OuvertureNoeudsValeurs, DossierDuFichierChoisiRetenu) {
  TOuverture o;
  std::filesystem::create_directories(o.d.Chemin() + "/sous");
  const std::string ailleurs = o.d.Ecrit("sous/x.dat", {"1 5 A"});
  o.t.plateforme.reponsesFichier.push_back(ailleurs);
  OuvreFichierNoeudValeur(o.t.m, 1);
  // The folder of the chosen file replaces the node-value folder.
  EXPECT_EQ(o.t.m.RepertoireNoeudVal, o.d.Chemin() + "/sous");
  EXPECT_EQ(o.t.m.FichierNoeudVal1, ailleurs);
}

TEST(OuvertureNoeudsValeurs, CheminDonneDevientLeFichier1SansDialogue) {
  TOuverture o;
  o.t.m.FichierNoeudVal2 = o.f2;
  const std::string ecrit = o.d.Ecrit("NTM000.dat", {"2 7 B"});
  // Given a path, the file is opened without any dialog.
  OuvreFichierNoeudValeur(o.t.m, ecrit);
  EXPECT_TRUE(o.t.plateforme.choixFichiers.empty());
  EXPECT_EQ(o.t.m.FichierNoeudVal1, ecrit);
  EXPECT_EQ(o.Premier().Indice, 2);
  EXPECT_EQ(o.Premier().Valeur, 7);
  EXPECT_EQ(o.statistiques, 1);
}

// "Carte" of the results dialog opens the file it has just written; the
// node-value folder, empty or missing, is no file to report.
TEST(OuvertureNoeudsValeurs, UnDossierVideOuAbsentNeDonneAucunMessage) {
  for (const char* dossier : {"noeudval", "absent"}) {
    TOuverture o;
    o.t.m.FichierNoeudVal2 = o.f2;
    // "noeudval" exists and is empty, "absent" does not exist. Neither may produce a message.
    std::filesystem::create_directories(o.d.Chemin() + "/noeudval");
    o.t.m.RepertoireNoeudVal = o.d.Chemin() + "/" + dossier;
    OuvreFichierNoeudValeur(o.t.m, o.d.Ecrit("NTM000.dat", {"2 7 B"}));
    EXPECT_EQ(o.t.plateforme.Textes(), std::vector<std::string>{}) << dossier;
    EXPECT_EQ(o.Premier().Valeur, 7) << dossier;
  }
}

TEST(OuvertureNoeudsValeurs, EchecsDeLecture) {
  {
    TOuverture o;
    // A blank first line leaves no layout. The failure becomes one exclamation message and the
    // hourglass is taken down.
    OuvreFichierNoeudValeur(o.t.m, o.d.Ecrit("vide.dat", {"", "1 2"}));
    ASSERT_EQ(o.t.plateforme.messages.size(), 1u);
    EXPECT_EQ(o.t.plateforme.messages[0].texte, "Erreur dans la lecture des fichiers code-valeur");
    EXPECT_EQ(o.t.plateforme.messages[0].icone, TIcone::Exclamation);
    EXPECT_EQ(o.t.plateforme.messages[0].titre, "Erreur");
    EXPECT_EQ(o.t.plateforme.profondeurSablier, 0);
  }
  {
    TOuverture o;
    OuvreFichierNoeudValeur(o.t.m, o.d.Chemin() + "/absent.dat");
    ASSERT_EQ(o.t.plateforme.messages.size(), 1u);
    // A missing file gives a message starting with the not-found text, and nothing is read.
    EXPECT_EQ(o.t.plateforme.messages[0].texte.rfind("Ce fichier ou répertoire n'existe pas : ", 0), 0u);
    EXPECT_EQ(o.t.m.Valeurs.NbNoeudsVal1, 0);
  }
}

TEST(OuvertureNoeudsValeurs, HauteursDesNoeudsSurDemande) {
  TOuverture o;
  AjouteNoeud(o.t.m, "BIS", 1, 0, 0, 0, 5);  // node 4 shares code 1
  o.t.m.FichierNoeudVal2 = o.f2;
  // Ticking menCodeValEnZ makes the opening also set node heights and redraw.
  o.t.m.Menus.Coche("menCodeValEnZ", true);
  TSurfaceTest ima;
  // A line drawn beforehand, which the opening must wipe.
  ima.Ligne(0, 0, 5, 5);
  o.t.m.Affichage.Ima = &ima;
  o.t.m.Noeuds[2].X = 30;
  OuvreFichierNoeudValeur(o.t.m, o.f1);
  // The bitmap cleared, the view computed again, the nodes drawn anew.
  ASSERT_FALSE(ima.traits.empty());
  EXPECT_EQ(ima.traits[0].genre, "Efface");
  // The view is computed again: the screen X is the node's X divided by the zoom factor.
  EXPECT_FLOAT_EQ(o.t.m.Noeuds[2].XEcran, 30 / o.t.m.Affichage.CoeffZoom);
  EXPECT_GT(std::count_if(ima.traits.begin(), ima.traits.end(), [](const TTrait& t) { return t.genre == "Ellipse"; }),
            0);
  EXPECT_FLOAT_EQ(o.t.m.Noeuds[1].Z, 11.00001f / 25000);
  // Node 4 shares code 1 with node 1 and gets the same height.
  EXPECT_FLOAT_EQ(o.t.m.Noeuds[4].Z, 11.00001f / 25000);
  EXPECT_FLOAT_EQ(o.t.m.Noeuds[2].Z, 28.99999f / 25000);
}

TEST(OuvertureNoeudsValeurs, CouleurDesNoeudsSelonLeGenreDeValeurs) {
  // The name test ignores case: stmP01 and STMp01 both give navy, while the other names keep dark
  // red.
  const std::vector<std::pair<std::string, TCouleur>> cas = {
      {"stmP01.dat", RGB(0, 0, 128)},  {"STMp01.dat", RGB(0, 0, 128)},
      {"stm312b.dat", RGB(128, 0, 0)},  // sums of minimal times: fill kept
      {"saa01.dat", RGB(128, 0, 0)},   {"tmo01.dat", RGB(128, 0, 0)},
  };
  for (const auto& [nom, couleur] : cas) {
    TOuverture o;
    o.t.m.FichierNoeudVal2 = o.f2;
    OuvreFichierNoeudValeur(o.t.m, o.d.Ecrit(nom, {"1 5 A"}));
    EXPECT_EQ(o.t.m.Affichage.CouleurInterieurNoeuds, couleur) << nom;
  }
}

TEST(HauteursValeurs, ValeurEnZ) {
  TModeleValeurs t;
  AjouteNoeuds(t.m, {1, 2, 3});
  t.m.Noeuds[3].Z = 7;
  // Three slots hold records for codes 1 and 2 only, so node 3 has none.
  t.m.Valeurs.NoeudsVal.assign(3, TNoeudValeur{});
  t.m.Valeurs.NbNoeudsVal1 = 2;
  t.m.Valeurs.NoeudsVal[1].Code = 1;
  t.m.Valeurs.NoeudsVal[2].Code = 2;
  t.m.Valeurs.NoeudsVal[2].Valeur1 = -1.00001f;
  IntegreValeursAuZ(t.m);
  EXPECT_FLOAT_EQ(t.m.Noeuds[1].Z, 1.00001f / 25000);
  EXPECT_EQ(t.m.Noeuds[2].Z, 0);
  EXPECT_EQ(t.m.Noeuds[3].Z, 7);  // no record: height kept
}

TEST(FichierNoeudVal2, ParDefautSelonSesDixDerniersCaracteres) {
  // True only when the path ends in "stm313.dat" exactly. The check is case-sensitive, a bare name
  // also matches, and an empty path gives false.
  const std::vector<std::pair<std::string, bool>> cas = {
      {"/home/u/vyr/data/noeudval/stm313.dat", true}, {"stm313.dat", true}, {"/data/noeudval/stm312.dat", false},
      {"/data/noeudval/STM313.DAT", false},           {"", false},
  };
  for (const auto& [chemin, defaut] : cas) {
    TModeleValeurs t;
    t.m.FichierNoeudVal2 = chemin;
    EXPECT_EQ(FichierNoeudVal2ParDefaut(t.m), defaut) << chemin;
  }
}

// The default file 2 lies under the data root, so it is found on disk: it
// must still not be read as a file the user chose.
TEST(RelectureNoeudsValeurs, LeFichier2ParDefautNEstPasLu) {
  TOuverture o;
  std::filesystem::create_directories(o.d.Chemin() + "/data/noeudval");
  o.t.m.FichierNoeudVal2 = o.d.Ecrit("data/noeudval/stm313.dat", {"1 999 A"});
  // With ValHoraires 1, file 1 is read as hhmm, so its 10 becomes 10 h.
  o.t.m.Valeurs.Statistiques.ValHoraires = 1;
  RelitFichiersNoeudValeur(o.t.m);
  EXPECT_TRUE(o.t.m.Valeurs.Statistiques.TypeHoraireVisible);
  EXPECT_EQ(o.t.m.Valeurs.NbNoeudsVal1, 3);
  EXPECT_EQ(o.t.m.Valeurs.NoeudsVal[1].Valeur1, 600);  // 10 read as hhmm: 10 h
  EXPECT_EQ(o.t.m.Valeurs.NoeudsVal[1].Valeur2, 0);

  // Once file 2 is a chosen file it is read too, and plain values are back.
  o.t.m.FichierNoeudVal2 = o.f2;
  o.t.m.Valeurs.Statistiques.ValHoraires = 0;
  RelitFichiersNoeudValeur(o.t.m);
  EXPECT_FALSE(o.t.m.Valeurs.Statistiques.TypeHoraireVisible);
  EXPECT_EQ(o.t.m.Valeurs.NoeudsVal[1].Valeur1, 10);
  EXPECT_EQ(o.t.m.Valeurs.NoeudsVal[1].Valeur2, 1);
}

// Arcs of mode "Route 70 VI" between codes 1, 2 and 3.
struct TRelief {
  TModeleValeurs t;
  int16_t route;
  TRelief() {
    AjouteNoeuds(t.m, {1, 2, 3});
    // The code of the road mode, which Arc uses unless a mode is given.
    route = t.m.ModeRoute70VI().Code;
  }
  // Adds an arc of the road mode, or of the given mode. The 99 is what an arc keeps as Temps when
  // no record reaches it.
  void Arc(double de, double vers, float longueur, int16_t mode = -1) {
    AjouteArc(t.m, "Arcs", de, vers, 0, 0, mode < 0 ? route : mode, longueur, 99, 0, 0, "1111111", 0, 0, 0, 0);
  }
  // Loads records into ArcsVal1 from index 1, leaving slot 0 empty, and sets the count.
  void Valeurs(const std::vector<TArcValeur>& r) {
    t.m.Valeurs.ArcsVal1.assign(r.size() + 1, TArcValeur{});
    for (std::size_t i = 0; i < r.size(); ++i) t.m.Valeurs.ArcsVal1[i + 1] = r[i];
    t.m.Valeurs.NbArcsVal1 = static_cast<int32_t>(r.size());
  }
};

// Builds a record from its two codes and a value, with every other field at its default.
TArcValeur AV(double de, double vers, double v) {
  TArcValeur a;
  a.dblCodeDe = de;
  a.dblCodeVers = vers;
  a.Valeur = v;
  return a;
}

TEST(ArcValAuRelief, TempsDesArcsEtVitesseDeReference) {
  TRelief r;
  r.Arc(1, 2, 50);
  r.Arc(2, 1, 50);
  r.Arc(2, 3, 40);
  r.Arc(3, 2, 40);
  r.Arc(1, 3, 10, 1);  // another mode: untouched
  // Records for both directions of 1-2, one direction of 2-3, and 1-3, which has no road arc.
  r.Valeurs({AV(3, 2, 30), AV(1, 2, 25), AV(2, 1, 45), AV(1, 3, 5)});
  AffecteArcValAuRelief(r.t.m);
  const auto& a = r.t.m.Arcs;
  // The pair's two records go to its two arcs in file order, whichever way each record runs.
  EXPECT_EQ(a[1].Temps, 25);  // the two records of the pair, in file order
  EXPECT_EQ(a[2].Temps, 45);
  EXPECT_EQ(a[3].Temps, 30);  // one record: the first arc only
  EXPECT_EQ(a[4].Temps, 99);
  EXPECT_EQ(a[5].Temps, 99);
  // Smallest value 5 on the pair (1, 3), which has no road arc: speed kept.
  EXPECT_EQ(r.t.m.VitesseReference, 0);
}

TEST(ArcValAuRelief, PlusPetiteValeurNulleEtArcDeLongueurNulle) {
  TRelief r;
  r.Arc(1, 2, 0);
  r.Arc(2, 1, 8);
  r.Valeurs({AV(1, 2, 0), AV(2, 3, 4)});
  AffecteArcValAuRelief(r.t.m);
  // The arc of length 0 is not used for the speed and is counted in the message below.
  EXPECT_FLOAT_EQ(r.t.m.VitesseReference, 1.0f / 8);  // 0 counts as 1; the arc of length 0 is passed over
  ASSERT_EQ(r.t.plateforme.messages.size(), 1u);
  EXPECT_EQ(r.t.plateforme.messages[0].texte, "Arcs de longueur nulle ignorés pour la vitesse de référence : 1");
}

TEST(ArcValAuRelief, SansValeurNiArc) {
  TRelief r;
  r.t.m.VitesseReference = 70;
  AffecteArcValAuRelief(r.t.m);
  // With no record and no arc, the reference speed keeps its 70 and no message appears.
  EXPECT_EQ(r.t.m.VitesseReference, 70);
  EXPECT_TRUE(r.t.plateforme.messages.empty());
}

}  // namespace

namespace {

// The road of a result drawn as a map: a node-value file written in the
// system's layout (under either decimal separator) is opened by its path
// and value 1 drawn as circles, largest first.
TEST(CarteDesResultats, FichierEcritPuisRondsDeLaValeur1) {
  for (const char sep : {'.', ','}) {
    TOuverture o;
    TSurfaceTest ima;
    o.t.m.Affichage.Ima = &ima;
    o.t.m.Menus.Coche("menImageVectorielle", false);
    o.t.m.FichierNoeudVal2 = o.f2;
    // Builds the writer's value field with the separator under test, with an optional sign in
    // front.
    const auto v = [sep](const char* entier, const char* negatif = "") {
      return std::string(negatif) + entier + sep + "00000000000000000000";
    };
    const std::string chemin = o.d.Ecrit("NoeudVal.dat", {LigneNoeudVal(1, v("00000000000000000100"), "PARIS"),
                                                          LigneNoeudVal(2, v("0000000000000000400", "-"), "LYON"),
                                                          LigneNoeudVal(3, v("00000000000000000000"), "3 VALLEES")});
    OuvreFichierNoeudValeur(o.t.m, chemin);
    AfficheValeur1(o.t.m);
    std::vector<TTrait> ronds;
    for (const auto& t : ima.traits)
      if (t.genre == "Ellipse") ronds.push_back(t);
    ASSERT_EQ(ronds.size(), 2u) << sep;  // the value 0 draws none
    // Maximum 400 lies in the unscaled band: factors 400 and 100.
    EXPECT_EQ(ronds[0].points[0].x, -20) << sep;  // radius 20 about x = 0
    EXPECT_EQ(ronds[1].points[0].x, -10) << sep;
    // |-400| is the largest, so node 2 comes first in the sorted values.
    EXPECT_EQ(o.t.m.Valeurs.ValeursNoeuds[1].Indice, 2) << sep;
    EXPECT_EQ(o.t.m.Valeurs.ValeursNoeuds[2].Valeur, 100) << sep;
    EXPECT_TRUE(o.t.plateforme.messages.empty()) << sep;
  }
}

}  // namespace

namespace {

// The records follow the file, not NbNoeudsMax: the largest limit costs
// nothing for a three-line file.
TEST(OuvertureNoeudsValeurs, EnregistrementsALaMesureDuFichier) {
  TOuverture o;
  // The largest node limit must not be reserved when a file is opened or reread.
  o.t.m.NbNoeudsMax = std::numeric_limits<int32_t>::max();
  OuvreFichierNoeudValeur(o.t.m, o.f1);
  EXPECT_EQ(o.t.m.Valeurs.NbNoeudsVal1, 3);
  // A capacity of 16 or less shows the records follow the file's three lines.
  EXPECT_LE(o.t.m.Valeurs.NoeudsVal.capacity(), 16u);
  EXPECT_TRUE(o.t.plateforme.messages.empty());
  RelitFichiersNoeudValeur(o.t.m);
  EXPECT_EQ(o.t.m.Valeurs.NbNoeudsVal1, 3);
  EXPECT_LE(o.t.m.Valeurs.NoeudsVal.capacity(), 16u);
}

TEST(OuvertureNoeudsValeurs, MemoireInsuffisanteSignalee) {
  TOuverture o;
  const std::string gros = o.d.Ecrit("gros.dat", std::vector<std::string>(5000, "1 10 A"));
  {
    // While echec is in scope, reading the 5000-line file runs out of memory.
    TEchecAllocation echec(64 * 1024);
    OuvreFichierNoeudValeur(o.t.m, gros);
  }
  // The opening catches the failure and shows it as one message naming the file, and takes the
  // hourglass down.
  ASSERT_EQ(o.t.plateforme.messages.size(), 1u);
  EXPECT_EQ(o.t.plateforme.messages[0].texte, "Mémoire insuffisante pour lire le fichier : " + gros);
  EXPECT_EQ(o.t.plateforme.profondeurSablier, 0);
}

}  // namespace
