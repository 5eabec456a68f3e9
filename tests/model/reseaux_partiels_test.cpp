// "Réseaux empruntés": editing the modes of the working graph, the settings
// it writes, and the two commands that show it.
#include "model/reseaux_partiels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/chargement.h"
#include "model/reglages.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"

namespace {

const std::string kNoeuds = std::string(VYR_SOURCE_DIR) + "/data/noeuds/n157eu.dat";
const std::string kArcs = std::string(VYR_SOURCE_DIR) + "/data/arcs/a157eu01.dat";

// The settings file lives in a scratch folder, so the writes of Valid_Click stay there. The
// decimal separator is set to "," so that "112,5" is typed input, and it is set before
// ChargeParametres so the parameters are loaded from that file.
struct TReseauxTest : TModeleTest {
  TDossierTemporaire dossier;
  TReseauxTest() {
    m.Reglages.FichierIni = dossier / "vyrzek.ini";
    m.Locale.SeparateurDecimal = ",";
    ChargeParametres(m);
    m.FichierNoeuds = kNoeuds;
    m.FichierArcs = kArcs;
  }
  // The list selection is found by name, then the click handler is fired as a user's click would
  // fire it. Callers put the name in Elements first.
  void Choisit(const std::string& nom) {
    const auto& e = m.Dialogues.Reseaux.ListeRéseauxPartiels.Elements;
    m.Dialogues.Reseaux.ListeRéseauxPartiels.Selection = static_cast<int>(std::find(e.begin(), e.end(), nom) - e.begin());
    ListeRéseauxPartiels_Click(m);
  }
  // The comparison adds 1 for each arc of the given mode code and 0 for the others.
  int32_t NbArcsDuMode(int16_t code) const {
    int32_t n = 0;
    for (int32_t k = 1; k <= m.NbArcs; ++k) n += m.Arcs[k].Mode == code;
    return n;
  }
};

TEST(Reseaux, LaListeSuitLeChargementEtMontreLeModeChoisi) {
  TReseauxTest t;
  ASSERT_TRUE(ChargeGraphe(t.m));
  const TEtatReseaux& r = t.m.Dialogues.Reseaux;
  // The modes of the Europe network in the order the arc file first uses them.
  EXPECT_EQ(r.ListeRéseauxPartiels.Elements,
            (std::vector<std::string>{"AutoRoute 110 VI", "Route 70 VI", "Corail 110", "TGV 220", "TGV 120",
                                      "Autorail 75", "Ferry 37", "Avion"}));
  // Before any choice the list is titled "Sélection" and the characteristics frame stays hidden.
  EXPECT_EQ(r.TexteListe(), "Sélection");
  EXPECT_FALSE(r.CaractRésPartVisible);
  // Choosing a mode shows the frame filled from the mode table. For TGV 220 that is speed 220,
  // maximum 0, selected and not oriented.
  t.Choisit("TGV 220");
  EXPECT_TRUE(r.CaractRésPartVisible);
  EXPECT_EQ(r.NomRésPart, "TGV 220");
  EXPECT_EQ(r.VitesseRésPart, "220");
  EXPECT_EQ(r.VitMaxRésPart, "0");
  EXPECT_TRUE(r.SélectionnéOuiNon);
  EXPECT_FALSE(r.OrientéOuiNon);
}

TEST(Reseaux, ValiderEcritLaVitesseEtLaVitesseMaxDesSeulsModesVI) {
  struct {
    const char* mode;
    int position;
    const char* vitesse;
    const char* vitMax;
    const char* ecrit;
    float vitesseAttendue;
    int16_t vitMaxAttendue;
    const char* raison;
  } const cas[] = {
      {"Route 70 VI", kModeRoute70VI, "80", "100", "80", 80, 100, "a VI road mode takes both speeds"},
      {"Route 55 PL", kModeRoute55PL, "50", "100", "50", 50, 0, "a heavy-goods mode keeps its maximum speed"},
      {"Corail 110", kModeCorail110, "112,5", "7", "112.5", 112.5f, 0, "the user's separator; rail has no maximum"},
      {"TGV 220", kModeTGV220, "300000000000000000000000000000000000000", "0", "3E+38", 3e38f, 0,
       "a speed in digits that single precision holds, however large"},
  };
  // Each case gets a fresh fixture and scratch settings file, so no key written by an earlier case
  // is read.
  for (const auto& c : cas) {
    TReseauxTest t;
    // Setting Elements by hand lets Choisit select index 0 without loading any graph.
    t.m.Dialogues.Reseaux.ListeRéseauxPartiels.Elements = {c.mode};
    t.Choisit(c.mode);
    TEtatReseaux& r = t.m.Dialogues.Reseaux;
    r.VitesseRésPart = c.vitesse;
    r.VitMaxRésPart = c.vitMax;
    // Both check boxes are flipped from the mode's defaults, to show that Valid_Click stores them
    // as well as the speeds.
    r.SélectionnéOuiNon = false;
    r.OrientéOuiNon = true;
    ASSERT_TRUE(Valid_Click(t.m)) << c.raison;
    const TMode& mode = t.m.TableModes[c.position];
    // Traces of the cases: Route 55 PL is typed with a maximum of 100 but keeps 0, because only VI
    // modes take one. "112,5" is read with the user's "," and written as "112.5". A 39-digit value
    // of 3e38 fits a float and is written "3E+38".
    EXPECT_EQ(mode.Vitesse, c.vitesseAttendue) << c.raison;
    EXPECT_EQ(mode.VitesseMax, c.vitMaxAttendue) << c.raison;
    EXPECT_FALSE(mode.Selectionne) << c.raison;
    EXPECT_TRUE(mode.Oriente) << c.raison;
    // The key is written with the blank before the digits.
    std::ifstream ini(t.m.Reglages.FichierIni);
    const std::string texte{std::istreambuf_iterator<char>(ini), std::istreambuf_iterator<char>()};
    // The expected text is "<mode>.Vitesse= <value>", with the blank after "=".
    EXPECT_NE(texte.find(std::string(c.mode) + ".Vitesse= " + c.ecrit), std::string::npos) << c.raison;
  }
}

TEST(Reseaux, LaVitesseEcriteEstLueAuDemarrageSuivant) {
  TReseauxTest t;
  t.m.Dialogues.Reseaux.ListeRéseauxPartiels.Elements = {"Route 70 VI"};
  t.Choisit("Route 70 VI");
  t.m.Dialogues.Reseaux.VitesseRésPart = "80";
  ASSERT_TRUE(Valid_Click(t.m));
  // A second model that reads the same settings file stands for the next start of the program, and
  // it must find 80.
  TModeleTest suivant;
  suivant.m.Reglages.FichierIni = t.m.Reglages.FichierIni;
  ChargeParametres(suivant.m);
  EXPECT_EQ(suivant.m.ModeRoute70VI().Vitesse, 80);
}

TEST(Reseaux, UneSaisieQuiNEstPasUnNombreEstRefusee) {
  struct {
    const char* vitesse;
    const char* vitMax;
    const char* message;
  } const cas[] = {
      {"", "90", "La vitesse \"\" n'est pas un nombre positif ou nul."},
      {"80.5", "90", "La vitesse \"80.5\" n'est pas un nombre positif ou nul."},
      {"-3", "90", "La vitesse \"-3\" n'est pas un nombre positif ou nul."},
      {"8a", "90", "La vitesse \"8a\" n'est pas un nombre positif ou nul."},
      // Positive, but in a form the box does not read, whatever its size.
      {"1e39", "90", "La vitesse \"1e39\" n'est pas un nombre que ce champ sait lire : tapez-la en chiffres, sans exposant."},
      {"1E2", "90", "La vitesse \"1E2\" n'est pas un nombre que ce champ sait lire : tapez-la en chiffres, sans exposant."},
      {"2,5e-3", "90",
       "La vitesse \"2,5e-3\" n'est pas un nombre que ce champ sait lire : tapez-la en chiffres, sans exposant."},
      {"1e", "90", "La vitesse \"1e\" n'est pas un nombre positif ou nul."},
      // In digits, beyond single precision: the mode's field cannot hold it.
      {"1000000000000000000000000000000000000000", "90",
       "La vitesse \"1000000000000000000000000000000000000000\" est trop grande pour ce champ."},
      {"80", "40000", "La vitesse maximale \"40000\" doit être un nombre de 0 à 32767."},
      {"80", "-1", "La vitesse maximale \"-1\" doit être un nombre de 0 à 32767."},
      {"80", "", "La vitesse maximale \"\" doit être un nombre de 0 à 32767."},
  };
  for (const auto& c : cas) {
    TReseauxTest t;
    t.m.Dialogues.Reseaux.ListeRéseauxPartiels.Elements = {"Route 70 VI"};
    t.Choisit("Route 70 VI");
    // The key is read before the attempt so the test can show that a refused entry leaves it
    // exactly as it was.
    const std::string cle = LitIni(t.m, "Modes de transport", "Route 70 VI.Vitesse");
    t.m.Dialogues.Reseaux.VitesseRésPart = c.vitesse;
    t.m.Dialogues.Reseaux.VitMaxRésPart = c.vitMax;
    t.m.Dialogues.Reseaux.SélectionnéOuiNon = false;
    // Traces: "80.5" fails because the separator here is ",". Exponent forms get their own
    // message, but "1e" is not a number at all. Forty digits exceed the float range and are "too
    // large". The maximum speed must lie in 0..32767, so "" and "-1" fail as well as 40000.
    EXPECT_FALSE(Valid_Click(t.m)) << c.vitesse << " " << c.vitMax;
    EXPECT_EQ(t.plateforme.Textes(), std::vector<std::string>{c.message});
    // Speed 70, maximum 90 and selected are the values the fresh settings give Route 70 VI, and a
    // refusal must leave all three unchanged.
    EXPECT_EQ(t.m.ModeRoute70VI().Vitesse, 70) << "nothing stored";
    EXPECT_EQ(t.m.ModeRoute70VI().VitesseMax, 90);
    EXPECT_TRUE(t.m.ModeRoute70VI().Selectionne);
    EXPECT_EQ(LitIni(t.m, "Modes de transport", "Route 70 VI.Vitesse"), cle) << "key left as it was";
  }
}

TEST(Reseaux, ValeursParDefautRemetMarche5) {
  TReseauxTest t;
  // Custom values are written and the settings reloaded, so Marche 5 starts at speed 9 with
  // sequence "x" before the reset.
  EcritIni(t.m, "Modes de transport", "Marche 5.Vitesse", "9");
  EcritIni(t.m, "Modes de transport", "Marche 5.SéquenceModale", "x");
  ChargeParametres(t.m);
  t.m.ModeMarche5().VitesseMax = 12;
  t.m.Dialogues.Reseaux.ListeRéseauxPartiels.Elements = {"Marche 5"};
  t.Choisit("Marche 5");
  EXPECT_EQ(t.m.Dialogues.Reseaux.VitesseRésPart, "9");
  // The reset brings Vitesse back to 5 and SéquenceModale to "p", leaves the maximum speed set in
  // memory at 12, and refreshes the frame's speed box.
  ResValDéfaut_Click(t.m);
  EXPECT_EQ(t.m.ModeMarche5().Vitesse, 5);
  EXPECT_EQ(t.m.ModeMarche5().SéquenceModale, "p");
  EXPECT_EQ(t.m.ModeMarche5().VitesseMax, 12) << "maximum speeds edited since the start stay";
  EXPECT_EQ(t.m.Dialogues.Reseaux.VitesseRésPart, "5") << "the frame shows the values just reset";
}

TEST(Reseaux, LectureApresDeselectionRechargeSansLesArcsDuMode) {
  TReseauxTest t;
  ASSERT_TRUE(ChargeGraphe(t.m));
  const int32_t avant = t.m.NbArcs;
  // Code 3 counts the arcs that the dialog later removes by deselecting "TGV 220", and there must
  // be some to remove.
  const int32_t tgv = t.NbArcsDuMode(3);
  ASSERT_GT(tgv, 0);
  t.m.Menus.Active("menZooms", true);
  // MontreModal stands in for the modal dialog: the command calls it, and the scripted clicks run
  // while the command waits. Here they deselect the mode, validate it, then press Lecture.
  t.m.Dialogues.Reseaux.MontreModal = [&t] {
    TEtatReseaux& r = t.m.Dialogues.Reseaux;
    EXPECT_TRUE(r.LectFichVisible);
    EXPECT_FALSE(r.ResOkVisible);
    t.Choisit("TGV 220");
    r.SélectionnéOuiNon = false;
    ASSERT_TRUE(Valid_Click(t.m));
    Reseaux_LectFich_Click(t.m);
  };
  // VersionGraphe must grow when "Lecture" reloads the graph.
  const uint64_t version = t.m.VersionGraphe;
  InstalleCommandesReseaux(t.m);
  ASSERT_TRUE(t.m.Commandes.Execute("menReseaux"));
  EXPECT_EQ(t.NbArcsDuMode(3), 0);
  // Exactly the deselected mode's arcs are gone after the reload: the new count is the old one
  // minus tgv.
  EXPECT_EQ(t.m.NbArcs, avant - tgv);
  EXPECT_GT(t.m.VersionGraphe, version);
  EXPECT_TRUE(t.m.Menus.EstActif("menNodalité"));
}

TEST(Reseaux, OkEtAnnulerNeRechargentPasMaisRefontLaMatrice) {
  struct {
    void (*sortie)(TModele&);
    const char* raison;
  } const cas[] = {
      {ResOk_Click, "Ok"},
      {ResAnnule_Click, "Annuler"},
  };
  for (const auto& c : cas) {
    TReseauxTest t;
    ASSERT_TRUE(ChargeGraphe(t.m));
    // The mode is deselected only in memory, so an unchanged NbArcs shows that neither button
    // reloaded the files.
    t.m.ModeTGV220().Selectionne = false;  // would show after a reload
    const int32_t avant = t.m.NbArcs;
    t.m.DonneesChargees = true;
    t.m.Dialogues.Reseaux.MontreModal = [&] { c.sortie(t.m); };
    // The generation counter of MatArcsMin must grow, which shows the minimal-arc matrix is
    // rebuilt after both Ok and Annuler.
    const uint64_t generation = t.m.Chemins.MatArcsMin.Generation();
    ModifieReseauxEtRecharge(t.m);
    EXPECT_FALSE(t.m.DonneesChargees) << c.raison;
    EXPECT_EQ(t.m.NbArcs, avant) << c.raison;
    EXPECT_GT(t.m.Chemins.MatArcsMin.Generation(), generation) << c.raison << ": the matrix is rebuilt in every case";
  }
}

TEST(Reseaux, ChaqueCommandeMontreSonBouton) {
  // "&Réseaux..." of the nodality shows "Ok"; the next "&Paramètres du
  // graphe..." offers "Lecture" again.
  TReseauxTest t;
  // Each showing records the pair (ResOkVisible, LectFichVisible).
  std::vector<std::pair<bool, bool>> vus;
  t.m.Dialogues.Reseaux.MontreModal = [&] {
    vus.push_back({t.m.Dialogues.Reseaux.ResOkVisible, t.m.Dialogues.Reseaux.LectFichVisible});
    ResOk_Click(t.m);
  };
  // The nodality route shows Ok. The graph-parameters route that follows must show Lecture again,
  // so the first call's button state does not carry over.
  MontreReseaux(t.m, false);
  ModifieReseauxEtRecharge(t.m);
  EXPECT_EQ(vus, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}));
}

}  // namespace
