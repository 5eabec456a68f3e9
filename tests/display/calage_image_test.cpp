// The background picture command and the calibration clicks, headless with
// scripted answers and recording surfaces.
#include "display/calage_image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "display/carte_test.h"
#include "display/initialisation.h"
#include "display/vue.h"
#include "support/dossier_temporaire.h"
#include "support/nombres_hors_champ.h"

namespace {

// Records the pictures asked for; answers with a size, or nothing for a
// file that is not a picture.
struct TChargeurTest : TChargeurImageFond {
  // Each request is recorded as the file name and whether the vector picture was the target.
  std::vector<std::pair<std::string, bool>> charges;
  bool lisible = true;
  // Answers 640 × 480 for any file while lisible holds, and nothing otherwise, standing for a file
  // that is not a picture.
  std::optional<std::pair<int, int>> Charge(const std::string& fichier, bool vectorielle) override {
    charges.emplace_back(fichier, vectorielle);
    if (!lisible) return std::nullopt;
    return std::make_pair(640, 480);
  }
};

//   3 (0, 100)
//   |
//   1 (0, 0) ---- 2 (100, 0)      codes 11, 22, 33
struct TCalageTest : TCarteTest {
  TDossierTemporaire dossier;
  TChargeurTest chargeur;
  TCalageTest() {
    // InitialiseAffichage runs before the surfaces and the view values are set, so the values
    // below are the ones the tests use.
    m.Reglages.FichierIni = dossier / "vyrzek.ini";
    InitialiseAffichage(m);
    m.Affichage.Ima = &ima;
    m.Affichage.ImaVec = &imaVec;
    // The images folder is the temporary folder, which exists, so the file chooser opens.
    m.RepertoireImages = dossier.Chemin();
    // "." is the decimal separator unless a test sets another, as the comma test does.
    m.Locale.SeparateurDecimal = ".";
    // With zoom 1, no tilt and OrdonnéeZoom 300, nodes 1 to 3 are the reference points shown in
    // the sketch above.
    Noeud(0, 0, 11);
    Noeud(100, 0, 22);
    Noeud(0, 100, 33);
    m.Affichage.CoeffZoom = 1;
    m.Affichage.AbscisseZoom = 0;
    m.Affichage.OrdonnéeZoom = 300;
    m.Affichage.AngleHorizontal = m.Affichage.AngleVertical = 0;
    // Installs menChargeImageFond with the recording loader, so running the command reaches this
    // fixture's charger.
    InstalleCommandeImageFond(m, chargeur);
  }
  // Queues InputBox answers; they are consumed in order by the prompts, and nullopt acts as a
  // cancel.
  void Reponses(std::vector<std::optional<std::string>> r) {
    for (auto& x : r) plateforme.reponsesInputBox.push_back(x);
  }
  // Switches to recalibration on existing nodes with no point taken yet. It queues a text and a
  // code for each of the two clicks.
  void Recalage(double code1, double code2) {
    m.Souris.RecalageDigitalisation = true;
    m.CalageImage.NbPointsCalage = 0;
    Reponses({"A", std::to_string(code1), "B", std::to_string(code2)});
  }
};

TEST(ImageDeFond, ChargeSousLaSurfaceCouranteEtDemandeLeCalage) {
  struct Cas {
    bool vectorielle;
    TReponse reponse;
    const char *place, *nom;
    bool premiere, recalage;
  };
  // Oui starts a first digitalisation, Non a recalibration, and Annuler neither. The vector menu
  // tick picks ImaVec and the default name Image1.wmf.
  const Cas cas[] = {
      {false, TReponse::Oui, "DansIma", "Image1.bmp", true, false},
      {true, TReponse::Non, "DansImaVec", "Image1.wmf", false, true},
      {false, TReponse::Annuler, "DansIma", "Image1.bmp", false, false},
  };
  for (const Cas& c : cas) {
    TCalageTest t;
    t.m.Menus.Coche("menImageVectorielle", c.vectorielle);
    t.plateforme.reponsesFichier = {t.dossier / "carte.png"};
    // The first scripted answer replies to the digitalisation question, which is always
    // messages[0].
    t.plateforme.reponsesMsgBox = {c.reponse, TReponse::OK};
    ASSERT_TRUE(t.m.Commandes.Execute("menChargeImageFond"));
    ASSERT_EQ(t.plateforme.choixFichiers.size(), 1u);
    EXPECT_EQ(t.plateforme.choixFichiers[0].titre, "Charge une image en fond");
    EXPECT_EQ(t.plateforme.choixFichiers[0].nomParDefaut, c.nom);
    EXPECT_EQ(t.plateforme.choixFichiers[0].filtreChoisi, 1);
    ASSERT_EQ(t.chargeur.charges.size(), 1u);
    EXPECT_EQ(t.chargeur.charges[0].second, c.vectorielle);
    EXPECT_EQ(t.m.Affichage.PlaceImage, c.place);
    EXPECT_EQ(t.m.Souris.PremiereDigitalisation, c.premiere);
    EXPECT_EQ(t.m.Souris.RecalageDigitalisation, c.recalage);
    ASSERT_GE(t.plateforme.messages.size(), 1u);
    EXPECT_EQ(t.plateforme.messages[0].texte,
              "S'agit-il d'une première digitalisation ?\r     - si oui vous allez entrer de nouveaux noeuds\r"
              "     - si non il existe déjà des noeuds digitalisés sur cet espace\r");
    EXPECT_EQ(t.plateforme.messages[0].titre, "Digitalisation");
  }
}

TEST(ImageDeFond, AnnulerOuUnFichierIlliibleNeChangentRien) {
  TCalageTest t;
  // A cancelled file chooser must not call the loader.
  t.plateforme.reponsesFichier = {std::nullopt};
  t.m.Commandes.Execute("menChargeImageFond");
  EXPECT_TRUE(t.chargeur.charges.empty());
  EXPECT_EQ(t.m.Affichage.PlaceImage, "Aucune");
  // A file the loader cannot read is reported by name, and no picture place is set.
  t.chargeur.lisible = false;
  t.plateforme.reponsesFichier = {t.dossier / "texte.txt"};
  t.m.Commandes.Execute("menChargeImageFond");
  EXPECT_EQ(t.m.Affichage.PlaceImage, "Aucune");
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte,
            "Le fichier " + (t.dossier / "texte.txt") + " n'est pas une image que le programme sait lire.");
}

TEST(ImageDeFond, UnDossierDImagesAbsentEstSignaleEtUnDossierVideSuffit) {
  TCalageTest t;
  t.m.RepertoireImages = t.dossier / "absent";
  t.m.Commandes.Execute("menChargeImageFond");
  // Two messages are expected, and the second names the missing folder; no file chooser is opened.
  ASSERT_EQ(t.plateforme.messages.size(), 2u);
  EXPECT_EQ(t.plateforme.messages[1].texte, "Il est nécéssaire de créer le répertoire " + (t.dossier / "absent") +
                                                "/ \ret d'y placer un fichier quelconque.");
  EXPECT_TRUE(t.plateforme.choixFichiers.empty());
  t.m.RepertoireImages = t.dossier.Chemin();  // exists, holds only the settings
  t.plateforme.reponsesFichier = {std::nullopt};
  t.m.Commandes.Execute("menChargeImageFond");
  EXPECT_EQ(t.plateforme.choixFichiers.size(), 1u);
}

TEST(CaleImageDeFond, PremiereDigitalisationAvecLesReponsesParDefaut) {
  TCalageTest t;
  t.m.Souris.PremiereDigitalisation = true;
  // Each click asks five questions: name, code, population, x, then y. The answers given repeat
  // the defaults offered, hence the leading blanks.
  t.Reponses({"Pékin", " 123456", " 1000000", " 10", " 50", "Moscou", " 321654", " 7000000", " 60", " 6.8"});
  Ima_MouseUp(t.m, 1, 0, 100, 100);
  Ima_MouseUp(t.m, 1, 0, 400, 300);
  // The two new nodes follow the three fixture nodes, as numbers 4 and 5 (nodes are numbered from
  // 1).
  ASSERT_EQ(t.m.NbNoeuds, 5);
  EXPECT_TRUE(t.m.Noeuds[4].Nom.starts_with("Pékin "));
  EXPECT_EQ(t.m.Noeuds[5].Code, 321654);
  EXPECT_FLOAT_EQ(t.m.Noeuds[5].Y, 6.8f);
  EXPECT_EQ(t.plateforme.invites[0], "Entrez le nom du noeud\r    Nom : ");
  EXPECT_EQ(t.plateforme.invites[4], "Entrez la position absolue de Pékin\r(le point (0,0) est en bas à gauche)\r"
                                     "    x =  10     y = ");
  EXPECT_EQ(t.plateforme.invites[9], "Entrez la position absolue de Moscou\r    x =  60     y = ");
  EXPECT_EQ(t.plateforme.defautsInputBox[1], " 123456");
  EXPECT_EQ(t.plateforme.defautsInputBox[9], " 6.8");
  Ima_MouseUp(t.m, 1, 0, 5, 5);  // where the third click falls does not matter
  // The first new node is placed exactly on its click at (100, 100).
  EXPECT_NEAR(t.m.Noeuds[4].XEcran, 100, 0.01);
  EXPECT_NEAR(t.m.Noeuds[4].YEcran, 100, 0.01);
  // The two points do not lie as the two nodes do: the fit neither turns
  // nor mirrors, so node 2 only gets the clicked distance from node 1, up
  // to the last step of the scale (its distance to its point / 10000).
  EXPECT_NEAR(std::hypot(t.m.Noeuds[5].XEcran - 100, t.m.Noeuds[5].YEcran - 100), std::hypot(300, 200), 8);
  EXPECT_FALSE(t.m.Souris.PremiereDigitalisation) << "a fit that succeeds ends the calibration";
  EXPECT_TRUE(t.plateforme.messages.empty());
}

TEST(CaleImageDeFond, AnnulerUneQuestionReprendLeClicEtUnXIllisibleEstRedemande) {
  TCalageTest t;
  // With "," as separator, "10,5" must read as 10.5.
  t.m.Locale.SeparateurDecimal = ",";
  t.m.Souris.PremiereDigitalisation = true;
  // Cancelling the fourth question, x, drops the whole click: no point is counted and no node is
  // added.
  t.Reponses({"Pékin", "1", "2", std::nullopt});
  Ima_MouseUp(t.m, 1, 0, 100, 100);
  EXPECT_EQ(t.m.CalageImage.NbPointsCalage, 0);
  EXPECT_EQ(t.m.NbNoeuds, 3);
  // "dix" cannot be read as x, so x is asked again and "10,5" is taken, followed by y = 50.
  t.Reponses({"Pékin", "1", "2", "dix", "10,5", "50"});
  Ima_MouseUp(t.m, 1, 0, 100, 100);
  EXPECT_EQ(t.m.CalageImage.NbPointsCalage, 1);
  ASSERT_EQ(t.m.NbNoeuds, 4);
  EXPECT_FLOAT_EQ(t.m.Noeuds[4].X, 10.5f) << "in the user's notation";
}

// The population of a reference node is read as the node editor reads it:
// a text that is not a whole number of the 32-bit field is refused with the
// editor's message and asked again; cancelling then leaves the graph as it
// was. A whole number typed afterwards is taken.
TEST(CaleImageDeFond, UnePopulationQueSonChampNeTientPasEstRedemandee) {
  for (const TNombreHorsChamp& n : kNombresHorsChamp) {
    TCalageTest t;
    t.m.Souris.PremiereDigitalisation = true;
    const auto version = t.m.VersionGraphe;
    // Answers: name, code, the out-of-range population, then a cancel when the population is asked
    // again.
    t.Reponses({"Pékin", "1", n.texte, std::nullopt});
    Ima_MouseUp(t.m, 1, 0, 100, 100);
    EXPECT_EQ(t.m.NbNoeuds, 3) << n.texte;
    EXPECT_EQ(t.m.VersionGraphe, version) << n.texte;
    EXPECT_EQ(t.m.CalageImage.NbPointsCalage, 0) << n.texte;
    ASSERT_EQ(t.plateforme.messages.size(), 1u) << n.texte;
    EXPECT_EQ(t.plateforme.messages[0].texte, "La population doit être un nombre entier.");
    EXPECT_EQ(t.plateforme.messages[0].titre, "Erreur de population");
    // Four prompts, the last a repeat of the population prompt: name, code, population,
    // population.
    ASSERT_EQ(t.plateforme.invites.size(), 4u) << "the population asked again: " << n.texte;
    EXPECT_EQ(t.plateforme.invites[3], t.plateforme.invites[2]);
  }
  TCalageTest t;
  t.m.Souris.PremiereDigitalisation = true;
  // 3000000000 is refused with one message, and 2500000 is then accepted as the population of node
  // 4.
  t.Reponses({"Pékin", "1", "3000000000", "2500000", "10", "50"});
  Ima_MouseUp(t.m, 1, 0, 100, 100);
  ASSERT_EQ(t.m.NbNoeuds, 4);
  EXPECT_EQ(t.m.Noeuds[4].Population, 2500000);
  EXPECT_EQ(t.plateforme.messages.size(), 1u) << "3000000000 is beyond 32 bits";
}

TEST(CaleImageDeFond, SurDesNoeudsExistantsMemeSurUneLigne) {
  struct Cas {
    double code2;
    float x2, y2;
    const char* raison;
  };
  const Cas cas[] = {
      {22, 500, 250, "nodes 1 and 2 lie on one screen row"},
      {33, 200, 50, "nodes 1 and 3 lie on one screen column"},
  };
  for (const Cas& c : cas) {
    TCalageTest t;
    t.Recalage(11, c.code2);
    Ima_MouseUp(t.m, 1, 0, 200, 250);
    Ima_MouseUp(t.m, 1, 0, c.x2, c.y2);
    // The third click ends the calibration, and where it falls does not matter.
    Ima_MouseUp(t.m, 1, 0, 0, 0);
    EXPECT_NEAR(t.m.Noeuds[1].XEcran, 200, 0.01) << c.raison;
    EXPECT_NEAR(t.m.Noeuds[1].YEcran, 250, 0.01) << c.raison;
    const int n2 = c.code2 == 22 ? 2 : 3;
    EXPECT_NEAR(t.m.Noeuds[n2].XEcran, c.x2, 0.5) << c.raison;
    EXPECT_NEAR(t.m.Noeuds[n2].YEcran, c.y2, 0.5) << c.raison;
    EXPECT_GT(t.m.Affichage.CoeffZoom, 0);
  }
}

TEST(CaleImageDeFond, UnCodeErroneEstSignaleAChaqueClic) {
  TCalageTest t;
  // No node has code 99, so the second reference can never be found.
  t.Recalage(11, 99);
  Ima_MouseUp(t.m, 1, 0, 200, 250);
  Ima_MouseUp(t.m, 1, 0, 500, 250);
  // The zoom is taken after the two point clicks; the failed calibration clicks must leave it
  // unchanged.
  const float coeff = t.m.Affichage.CoeffZoom;
  Ima_MouseUp(t.m, 1, 0, 0, 0);
  // Each of the two ending clicks reports the error again, giving the question message plus the
  // repeated error, and recalibration stays on.
  Ima_MouseUp(t.m, 1, 0, 0, 0);
  ASSERT_EQ(t.plateforme.messages.size(), 2u);
  EXPECT_EQ(t.plateforme.messages[1].texte, "Une ville n'a pas été trouvée. Le code donné était sans doute erroné.");
  EXPECT_EQ(t.plateforme.messages[1].titre, "Erreur de digitalisation");
  EXPECT_EQ(t.m.Affichage.CoeffZoom, coeff);
  EXPECT_TRUE(t.m.Souris.RecalageDigitalisation);
}

}  // namespace

namespace {

// The sample chart of data/cartes/images marks each city of the bundled
// Europe network at column (x - 100) / 4, row 800 - (y - 100) / 4.
TEST(CaleImageDeFond, SurLaCarteDEssaiChaqueVilleTombeSurSaCroix) {
  TCalageTest t;
  // Keeps only slot 0, because nodes are numbered from 1, and drops the three fixture nodes.
  t.m.Noeuds.resize(1);
  t.m.NbNoeuds = 0;
  // Each line of the node file is fixed-width: the code is read from columns 51 to 60, X from 71
  // to 78 and Y from 80 to 87.
  std::ifstream f(std::string(VYR_SOURCE_DIR) + "/data/noeuds/n157eu.dat", std::ios::binary);
  std::string ligne;
  while (std::getline(f, ligne))
    t.Noeud(std::stof(ligne.substr(71, 8)), std::stof(ligne.substr(80, 8)), std::stod(ligne.substr(51, 10)));
  ASSERT_EQ(t.m.NbNoeuds, 157);
  const auto pixel = [&](int i) {
    const TNoeud& n = t.m.Noeuds[i];
    // Example: a node at X = 500, Y = 900 marks pixel ((500 − 100) / 4, 800 − (900 − 100) / 4) =
    // (100, 600).
    return std::make_pair(std::round((n.X - 100) / 4), std::round(800 - (n.Y - 100) / 4));
  };
  // Lisbonne (code 1037) and Helsinki (1116), far apart.
  int lisbonne = 0, helsinki = 0;
  for (int i = 1; i <= t.m.NbNoeuds; ++i) {
    if (t.m.Noeuds[i].Code == 1037) lisbonne = i;
    if (t.m.Noeuds[i].Code == 1116) helsinki = i;
  }
  ASSERT_NE(lisbonne, 0);
  ASSERT_NE(helsinki, 0);
  // Two far-apart cities give the fit its best precision; every other city must then land on its
  // own cross.
  t.Recalage(1037, 1116);
  Ima_MouseUp(t.m, 1, 0, static_cast<float>(pixel(lisbonne).first), static_cast<float>(pixel(lisbonne).second));
  Ima_MouseUp(t.m, 1, 0, static_cast<float>(pixel(helsinki).first), static_cast<float>(pixel(helsinki).second));
  Ima_MouseUp(t.m, 1, 0, 0, 0);
  for (int i = 1; i <= t.m.NbNoeuds; ++i) {
    // Every one of the 157 nodes must fall within one pixel of its mark.
    EXPECT_NEAR(t.m.Noeuds[i].XEcran, pixel(i).first, 1) << t.m.Noeuds[i].Code;
    EXPECT_NEAR(t.m.Noeuds[i].YEcran, pixel(i).second, 1) << t.m.Noeuds[i].Code;
  }
}

}  // namespace
