/*
 * Tests the statistics dialog as a model with no form. This covers the class count and bound
 * boxes, the automatic bound buttons, picking class widths and colours, tabs and node modes, arc
 * differences, reloading files, BMP export, closing and merging. TDialogue wires two strip
 * surfaces and an image surface, and sends images to a temporary folder. It counts the show and
 * hide callbacks. Tests write boxes through EcritText5, EcritBorne and EcritEch, or press buttons.
 * They then read the dialog state, the class table and the queued answers and messages of the test
 * platform.
 */
#include "thematic/statistiques.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "support/surface_test.h"
#include "thematic/bandes_statistiques.h"
#include "thematic/classes_statistiques.h"
#include "thematic/fixtures_valeurs.h"

namespace {

// The dialog as the form leaves it: two recording strips of W = 400.
struct TDialogue {
  TModeleValeurs t;
  TSurfaceTest classes{404, 33}, distribution{404, 33}, ima{200, 100};
  // RepertoireImages points here, so the BMP export writes into this folder and nowhere else.
  TDossierTemp d;
  // Count the calls to the Montre and Masque callbacks.
  int montre = 0, masque = 0;
  TDialogue() {
    auto& st = t.m.Valeurs.Statistiques;
    st.Picture1 = &classes;
    st.Picture2 = &distribution;
    st.Services.Montre = [this] { ++montre; };
    st.Services.Masque = [this] { ++masque; };
    t.m.Affichage.Ima = &ima;
    t.m.RepertoireImages = d.Chemin();
  }
  TEtatStatistiques& St() { return t.m.Valeurs.Statistiques; }
  // Bound texts are read from index 1, and n classes have n + 1 bounds.
  std::vector<std::string> Bornes(int n) {
    std::vector<std::string> b;
    for (int k = 1; k <= n; ++k) b.push_back(St().Borne[k]);
    return b;
  }
  // Index 0 stays default, and arc i gets the i-th value.
  void Arcs1(const std::vector<double>& valeurs) {
    auto& v = t.m.Valeurs;
    v.ArcsVal1.assign(valeurs.size() + 1, TArcValeur{});
    v.NbArcsVal1 = static_cast<int32_t>(valeurs.size());
    for (std::size_t i = 0; i < valeurs.size(); ++i) v.ArcsVal1[i + 1].Valeur = valeurs[i];
  }
};

// A first opening sets one class, so two bounds are visible. It shows the dialog once and copies
// the file names into the boxes and menu captions.
TEST(Statistiques, PremiereOuvertureUneClasseEtLesLegendes) {
  TDialogue o;
  o.t.m.FichierNoeudVal1 = "/d/stm312.dat";
  o.t.m.FichierNoeudVal2 = "/d/autre.dat";
  o.t.m.Affichage.EchelleGraphique = 1.5;
  AfficheStatistiques(o.t.m);
  EXPECT_TRUE(o.St().Charge);
  EXPECT_TRUE(o.St().Visible);
  EXPECT_EQ(o.montre, 1);
  EXPECT_EQ(o.St().Text3, "/d/stm312.dat");
  EXPECT_EQ(o.St().Text4, "/d/autre.dat");
  EXPECT_EQ(o.St().Text5, " 1");
  EXPECT_EQ(o.t.m.Affichage.NbClasses, 1);
  EXPECT_TRUE(o.St().BorneVisible[1]);
  EXPECT_TRUE(o.St().BorneVisible[2]);
  EXPECT_FALSE(o.St().BorneVisible[3]);
  EXPECT_EQ(o.t.m.Affichage.Statistiques.Ech, "1.5");
  EXPECT_EQ(o.t.m.Affichage.EchelleGraphique, 1.5);
  EXPECT_EQ(o.t.m.Menus.Etat("menFichierCodeValeur1").Caption, "Numéro &1 (état final : /d/stm312.dat)...");
  EXPECT_EQ(o.t.m.Menus.Etat("menFichierCodeValeur2").Caption, "Numéro &2 (état initial : /d/autre.dat)...");
  EXPECT_TRUE(o.t.m.Menus.EstActif("menExploration"));
  // The tab "Arcs" is the first one shown, with its captions.
  EXPECT_EQ(o.St().Etiquette1, "Couleurs et épaisseurs des classes :");
  EXPECT_EQ(o.St().PicClasseTexte[1], " 1");
}

// "7" is written first so that each case changes the count. An empty, zero, negative or
// non-numeric text gives 1, and anything above 10 is capped at 10. Leading digits are read as in
// "5a", and halves go to even: 2.5 gives 2, 3.5 gives 4.
TEST(Statistiques, NombreDeClassesLuDansLaBoite) {
  const std::pair<const char*, int> cas[] = {
      {"", 1}, {"0", 1}, {"-2", 1}, {"abc", 1}, {"12", 10}, {" 4", 4}, {"2.5", 2}, {"3.5", 4}, {"5a", 5},
  };
  for (const auto& [texte, n] : cas) {
    TDialogue o;
    EcritText5(o.t.m, "7");
    EcritText5(o.t.m, texte);
    EXPECT_EQ(o.t.m.Affichage.NbClasses, n) << '"' << texte << '"';
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(o.St().BorneVisible[k], k <= n + 1) << texte << " " << k;
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(o.St().PicClasseVisible[k], k <= n) << texte << " " << k;
  }
}

// Classes dropped start anew when they come back; the bound texts stay.
TEST(Statistiques, BaisserPuisRemonterLeNombreDeClasses) {
  TDialogue o;
  EcritText5(o.t.m, "5");
  for (int k = 1; k <= 6; ++k) EcritBorne(o.t.m, k, std::to_string(10 * k));
  for (int k = 1; k <= 5; ++k) o.t.m.Affichage.Classes[k].Couleur = RGB(1, 2, 3);
  // Going down to 3 and back up to 5 resets classes 4 and 5 to zero bounds, colour 0 and a width
  // equal to their index. Class 3 keeps bound 3's value of 30.
  EcritText5(o.t.m, "3");
  EcritText5(o.t.m, "5");
  const auto& c = o.t.m.Affichage.Classes;
  for (int k : {4, 5}) {
    EXPECT_EQ(c[k].BorneInf, 0) << k;
    EXPECT_EQ(c[k].BorneSup, 0) << k;
    EXPECT_EQ(c[k].Couleur, 0u) << k;
    EXPECT_EQ(c[k].Epaisseur, k) << k;
  }
  EXPECT_EQ(c[3].BorneInf, 30);
  EXPECT_EQ(c[3].Couleur, RGB(1, 2, 3));
  EXPECT_EQ(o.Bornes(6), (std::vector<std::string>{"10", "20", "30", "40", "50", "60"}));
}

// Bound k sets the upper bound of class k - 1 and, when class k is held, its lower bound. Bound 4
// with 3 classes therefore only reaches class 3.
TEST(Statistiques, BorneTapeeSansClasseAuDessus) {
  TDialogue o;
  EcritText5(o.t.m, "3");
  EcritBorne(o.t.m, 4, "12.5");
  EXPECT_EQ(o.t.m.Affichage.Classes[3].BorneSup, 12.5f);
  EXPECT_EQ(o.t.m.Affichage.Classes[4].BorneInf, 0);
  EcritBorne(o.t.m, 11, "99");  // class 10 is not held
  EXPECT_EQ(o.t.m.Affichage.Classes[10].BorneSup, 0);
  EcritText5(o.t.m, "10");
  EcritBorne(o.t.m, 11, "98");
  EXPECT_EQ(o.t.m.Affichage.Classes[10].BorneSup, 98);
}

// Value 50 falls into class 3, so a bound belongs to the class above it. In the second case the
// three equal values all go to the last class.
TEST(Statistiques, IsoAmplitude) {
  struct TCas {
    const char* raison;
    std::vector<double> valeurs;
    const char* n;
    std::vector<std::string> bornes;
    std::vector<int> effectifs;
  } cas[] = {
      {"0 to 100 in 4 classes", {0, 100, 50, 20}, "4", {"-1.0000002", "25", "50", "75", "101"}, {2, 0, 1, 1}},
      {"all values 5 in 3 classes: only the last holds them", {5, 5, 5}, "3", {"4", "5", "5", "6"}, {0, 0, 3}},
  };
  for (const auto& c : cas) {
    TDialogue o;
    o.Arcs1(c.valeurs);
    o.St().ArcVale1 = true;
    EcritText5(o.t.m, c.n);
    // The distribution of arc values 1 is drawn before the button, as the dialog would.
    DessineDistributionArcVal1(o.t.m);
    btnIsoAmplitude_Click(o.t.m);
    EXPECT_EQ(o.Bornes(static_cast<int>(c.bornes.size())), c.bornes) << c.raison;
    EXPECT_EQ(o.St().Label4, "Iso-amplitude :");
    std::vector<int> e(o.St().Effectifs.begin() + 1, o.St().Effectifs.begin() + 1 + c.effectifs.size());
    EXPECT_EQ(e, c.effectifs) << c.raison;
  }
}

TEST(Statistiques, IsoEffectifsSurDixNoeuds) {
  TDialogue o;
  AjouteNoeuds(o.t.m, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  auto& v = o.t.m.Valeurs.ValeursNoeuds;
  v.assign(11, TNoeudValeur{});
  for (int i = 1; i <= 10; ++i) {
    v[i].Valeur = static_cast<float>(110 - 10 * i);  // 100, 90, ..., 10
    v[i].Indice = static_cast<int16_t>(i);
  }
  o.t.m.Valeurs.MaximumReference = 100;
  EcritText5(o.t.m, "3");
  DessineDistributionNoeuds(o.t.m);
  ASSERT_EQ(o.St().Text2, " 100");
  ASSERT_EQ(o.St().Text1, " 10");
  btnIsoEffectifs_Click(o.t.m);
  // Entries 10, 7, 3 and 1 (each plus 90e-9), the first less twice that,
  // the last the maximum + 1.
  EXPECT_EQ(o.Bornes(4), (std::vector<std::string>{"9.99999991", "40.00000009", "80.00000009", "101"}));
  EXPECT_EQ(o.St().Label4, "Iso-effectif :");
  // Ten nodes in 3 classes give 10 / 3 nodes per class.
  EXPECT_EQ(o.St().Amplitude, "3.33333333333333");
}

// Neither an empty node list nor values with no index changes the typed bounds.
TEST(Statistiques, IsoEffectifsSansValeursLaisseLesBornes) {
  TDialogue o;
  EcritText5(o.t.m, "2");
  EcritBorne(o.t.m, 1, "7");
  btnIsoEffectifs_Click(o.t.m);  // no node
  AjouteNoeuds(o.t.m, {1, 2});
  o.t.m.Valeurs.ValeursNoeuds.assign(3, TNoeudValeur{});
  btnIsoEffectifs_Click(o.t.m);  // values never computed
  EXPECT_EQ(o.Bornes(3), (std::vector<std::string>{"7", "", ""}));
  EXPECT_EQ(o.St().Label4, " ");
}

// Each case queues one input-box answer for the amplitude prompt. Bound 1 keeps its typed "x" in
// every case.
TEST(Statistiques, IntervallesReguliers) {
  struct TCas {
    const char* raison;
    std::optional<std::string> reponse;
    std::vector<std::string> bornes;
  } cas[] = {
      {"amplitude 60 from minimum 10", "60", {"x", "69", "129", "189"}},
      {"cancelled: nothing changes", std::nullopt, {"x", "", "", ""}},
      {"no number: nothing changes", "abc", {"x", "", "", ""}},
  };
  for (const auto& c : cas) {
    TDialogue o;
    EcritText5(o.t.m, "3");
    EcritBorne(o.t.m, 1, "x");
    o.St().Text1 = " 10";
    o.t.plateforme.reponsesInputBox.push_back(c.reponse);
    btnIntervallesRéguliers_Click(o.t.m);
    EXPECT_EQ(o.Bornes(4), c.bornes) << c.raison;
    EXPECT_EQ(o.t.plateforme.invites.back(), "Donnez l'amplitude des classes");
  }
}

TEST(Statistiques, EpaisseurEtCouleurDUneClasse) {
  TDialogue o;
  EcritText5(o.t.m, "3");
  // On tab 1 with proportional circles on, a click asks first for the width and then for the
  // colour. Each click uses the next queued answer of each kind.
  o.St().SSTab1 = 1;
  o.St().CocheProportionnel = 1;
  o.t.plateforme.reponsesInputBox = {std::string("4.5"), std::nullopt};
  o.t.plateforme.reponsesCouleur = {RGB(1, 2, 3), std::nullopt};
  PicClasse_Click(o.t.m, 2);
  EXPECT_EQ(o.t.plateforme.invites[0], "Entrez l'épaisseur du trait pour la classe  2");
  EXPECT_EQ(o.t.m.Affichage.Classes[2].Epaisseur, 4.5f);
  EXPECT_EQ(o.t.m.Affichage.Classes[2].Couleur, RGB(1, 2, 3));
  EXPECT_EQ(o.t.m.Affichage.Statistiques.PicClasse[2], RGB(1, 2, 3));
  EXPECT_EQ(o.St().PicClasseTexte[2], " 4.5");
  EXPECT_TRUE(o.t.plateforme.messages.empty());

  // Both cancelled: the width stays, the colour error is told, the colour stays.
  PicClasse_Click(o.t.m, 2);
  EXPECT_EQ(o.t.m.Affichage.Classes[2].Epaisseur, 4.5f);
  EXPECT_EQ(o.t.m.Affichage.Classes[2].Couleur, RGB(1, 2, 3));
  ASSERT_EQ(o.t.plateforme.messages.size(), 1u);
  EXPECT_EQ(o.t.plateforme.messages[0].texte, "Erreur dans l'attribution d'une couleur à une classe");
  EXPECT_EQ(o.t.plateforme.messages[0].titre, "");
}

TEST(Statistiques, OngletsEtModeDesNoeuds) {
  TDialogue o;
  AjouteNoeuds(o.t.m, {1, 2});
  o.t.m.Valeurs.NoeudsVal.assign(3, TNoeudValeur{});
  o.t.m.Valeurs.NbNoeudsVal1 = 2;
  // Each entry's fourth field is a value and its fifth the other value. With DiffAbs, node 1 gives
  // 4 - 1 = 3, the maximum, and node 2 gives 2 - 3 = -1, the minimum.
  o.t.m.Valeurs.NoeudsVal[1] = {0, 1, 0, 4, 1};
  o.t.m.Valeurs.NoeudsVal[2] = {0, 2, 0, 2, 3};
  SSTab1_Click(o.t.m, 0);
  EXPECT_TRUE(o.St().btnIsoEffectifsVisible);
  EXPECT_EQ(o.St().CocheProportionnelCaption, "Cercles proportionnels");
  o.St().ArcVale2 = true;
  OptionNoeuds_Click(o.t.m, "DiffAbs");
  EXPECT_EQ(o.St().TypeGraphe, 4);
  EXPECT_FALSE(o.St().ArcVale2);
  EXPECT_EQ(o.St().Text2, " 3");   // 4 - 1
  EXPECT_EQ(o.St().Text1, "-1");
  SSTab1_Click(o.t.m, 1);
  EXPECT_FALSE(o.St().btnIsoEffectifsVisible);
  EXPECT_FALSE(o.St().CocheApercuCarteVisible);
}

TEST(Statistiques, DifferenceDepuisLeDialogue) {
  TDialogue o;
  o.Arcs1({10, 20});
  auto& v = o.t.m.Valeurs;
  v.ArcsVal1[1].dblCodeDe = 1, v.ArcsVal1[1].dblCodeVers = 2;
  v.ArcsVal1[2].dblCodeDe = 2, v.ArcsVal1[2].dblCodeVers = 3;
  v.ArcsVal2.assign(2, TArcValeur{});
  v.NbArcsVal2 = 1;
  v.ArcsVal2[1] = {2, 0, 1, 0, 16};
  o.St().ArcVale2 = true;
  // Arc 1 to 2 goes from 10 to 16, a difference of 6. Arc 2 to 3 has no entry in set 2 and gives 0
  // - 20 = -20.
  Command3D4_Click(o.t.m);
  EXPECT_EQ(v.ArcsVal1[1].Valeur, 6);
  EXPECT_EQ(o.St().TypeGraphe, 2);
  EXPECT_EQ(o.St().Text1, "-20");  // the distribution of arc values 1
  EXPECT_EQ(o.St().Text2, " 6");
  EXPECT_TRUE(o.St().ArcVale2);  // the class strip keeps its source
}

TEST(Statistiques, RelectureDesFichiersDitChaqueEchec) {
  TDialogue o;
  AjouteNoeuds(o.t.m, {1, 2});
  o.t.m.FichierArcVal1 = o.d.Chemin() + "/absent1.dat";
  o.t.m.FichierArcVal2 = o.d.Ecrit("a2.dat", {LigneArcVal(1, "A", 2, "B", "5")});
  // File 1 is missing and reports its own error, while file 2 is still read.
  R_Click(o.t.m);
  ASSERT_EQ(o.t.plateforme.messages.size(), 1u);
  EXPECT_EQ(o.t.plateforme.messages[0].texte, "Erreur dans la lecture du fichier code-code-valeur numéro 1");
  EXPECT_EQ(o.t.m.Valeurs.NbArcsVal2, 1);
}

TEST(Statistiques, BMPEcritUnBitmapEtUnEchecGardeLAncien) {
  TDialogue o;
  o.St().NomFichBMP = "carte.bmp";
  Command3D3_Click(o.t.m);
  const std::string chemin = o.d.Chemin() + "/carte.bmp";
  ASSERT_TRUE(std::filesystem::exists(chemin));
  // A 54-byte header plus 100 rows of 600 bytes, for the 200-pixel-wide image at 3 bytes each; 600
  // is a multiple of 4, so rows need no padding.
  EXPECT_EQ(std::filesystem::file_size(chemin), 54u + 600u * 100u);
  std::ifstream f(chemin, std::ios::binary);
  char bm[2] = {};
  f.read(bm, 2);
  EXPECT_EQ(std::string(bm, 2), "BM");
  f.close();

  // A failed write keeps the file from the first export unchanged.
  o.ima.echecBMP = true;
  Command3D3_Click(o.t.m);
  ASSERT_EQ(o.t.plateforme.messages.size(), 1u);
  EXPECT_EQ(o.t.plateforme.messages[0].texte, "Erreur dans l'impression de l'image");
  EXPECT_EQ(o.t.plateforme.messages[0].titre, "Erreur");
  EXPECT_EQ(std::filesystem::file_size(chemin), 54u + 600u * 100u);

  // With no image surface, the export reports a critical error instead.
  o.t.m.Affichage.Ima = nullptr;
  Command3D3_Click(o.t.m);
  EXPECT_EQ(o.t.plateforme.messages[1].titre, "Pas d'AutoRedraw");
  EXPECT_EQ(o.t.plateforme.messages[1].icone, TIcone::Critique);
}

TEST(Statistiques, FermerMasqueEtReprendLEchelle) {
  TDialogue o;
  AfficheStatistiques(o.t.m);
  // The scale reads the leading number of the text, so "2.5abc" gives 2.5.
  EcritEch(o.t.m, "2.5abc");
  EXPECT_EQ(o.t.m.Affichage.EchelleGraphique, 2.5);
  btnFermer_Click(o.t.m);
  EXPECT_EQ(o.masque, 1);
  EXPECT_FALSE(o.St().Visible);
  EXPECT_EQ(o.t.m.Affichage.EchelleGraphique, 2.5);
}

TEST(Statistiques, FusionAnnuleeNeLitRien) {
  TDialogue o;
  // A cancelled file choice merges nothing and reports nothing.
  o.t.plateforme.reponsesFichier.push_back(std::nullopt);
  FusionneFichiers_Click(o.t.m);
  EXPECT_FALSE(o.t.m.Valeurs.FusionValeurs);
  EXPECT_TRUE(o.t.plateforme.messages.empty());
}

TEST(Statistiques, ClassesDesDifferencesMontreLeChoix) {
  TDialogue o;
  o.St().CocheClassesDifférences = 1;
  // The choice of difference classes is shown only while its box is ticked.
  CocheClassesDifférences_Click(o.t.m);
  EXPECT_TRUE(o.St().ChoixDiffClasseVisible);
  o.St().CocheClassesDifférences = 0;
  CocheClassesDifférences_Click(o.t.m);
  EXPECT_FALSE(o.St().ChoixDiffClasseVisible);
}

}  // namespace
