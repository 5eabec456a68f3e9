// The zoom installers and the dialog "Zooms".
#include "model/zooms.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/analyse_reseau.h"
#include "model/zooms_predefinis.h"
#include "support/modele_test.h"

namespace {

// Folder of the test data; the dialog tests point the level directories at it and expect each file
// chooser to open in one of its zone folders.
const std::string kDonnees = std::string(VYR_SOURCE_DIR) + "/data";

// Codes differ from indices, so that an index taken for a code shows.
//
//   10 --a1-- 20 --a2-- 30
//    |                   |
//    a4                  a3
//    |                   |
//   50 ------a5------- 40
struct TZoomTest : TModeleTest {
  // Codes() reads from slot 1 and finds 10 first, so the five codes sit in slots 1..5, each node
  // named "N" plus its code with X equal to the code.
  TZoomTest() {
    for (double code : {10, 20, 30, 40, 50}) Noeud(m.Noeuds, code);
    m.NbNoeuds = 5;
    // Six entries, NbNoeuds + 1, the size the integration tests check OrdreNoeuds still has after
    // nodes come and go.
    m.OrdreNoeuds.resize(6);
    // Arcs a1..a5 in the order of the sketch, so a1 sits in slot 1 and a5, the last, in slot 5;
    // their indices stay 0, and the expected strings show that the integration writes them.
    for (auto [de, vers] : std::vector<std::pair<double, double>>{{10, 20}, {20, 30}, {30, 40}, {10, 50}, {50, 40}})
      Arc(m.Arcs, de, vers);
    m.NbArcs = 5;
  }
  static void Noeud(std::vector<TNoeud>& v, double code) {
    TNoeud n;
    n.Nom = "N" + std::to_string(static_cast<int>(code));
    n.Code = code;
    n.X = static_cast<float>(code);
    v.push_back(n);
  }
  // Each arc is oriented, with speed 90, length 5 and time 4. Indices default to 0, the value an
  // end outside the read nodes keeps.
  static void Arc(std::vector<TArc>& v, double de, double vers, int16_t iDe = 0, int16_t iVers = 0) {
    TArc a;
    a.dblCodeDe = de;
    a.dblCodeVers = vers;
    a.IndiceDe = iDe;
    a.IndiceVers = iVers;
    a.Mode = 6;
    a.Longueur = 5;
    a.Temps = 4;
    a.Oriente = true;
    a.Vitesse = 90;
    v.push_back(a);
  }
  // Both code lists get the same codes, counted without the 0 put in front. For example, {20, 99}
  // gives counts of 2 and lists {0, 20, 99}, so the codes sit at 1..count.
  void Liste(std::vector<double> codes) {
    TEtatZooms& z = m.Zooms;
    z.NbCodesZoomMultinodal = z.NbCodesZoomInverse = static_cast<int16_t>(codes.size());
    codes.insert(codes.begin(), 0.0);
    z.CodesZoomMultinodal = z.CodesZoomInverse = codes;
  }
  // The sub-network read: nodes 21 and 22, joined together, to node 10 and
  // to node 30 of the graph (ends outside the read nodes have index 0).
  int32_t LitSousReseau() {
    Noeud(m.NoeudsLus, 21);
    Noeud(m.NoeudsLus, 22);
    Arc(m.ArcsLus, 21, 22, 1, 2);
    Arc(m.ArcsLus, 21, 10, 1, 0);
    Arc(m.ArcsLus, 22, 30, 2, 0);
    // Three arcs read; the callers pass this count, with the two nodes read, to the integration.
    return 3;
  }
  std::vector<double> Codes() const {
    std::vector<double> v;
    // Only slots 1..NbNoeuds count; slot 0 and any entry past NbNoeuds are left out.
    for (int32_t i = 1; i <= m.NbNoeuds; ++i) v.push_back(m.Noeuds[i].Code);
    return v;
  }
  // Each arc as "code-code index-index".
  std::vector<std::string> Arcs() const {
    std::vector<std::string> v;
    // Same bounds as Codes: slots 1..NbArcs, whatever the vector's size.
    for (int32_t j = 1; j <= m.NbArcs; ++j) {
      const TArc& a = m.Arcs[j];
      v.push_back(std::to_string(static_cast<int>(a.dblCodeDe)) + "-" + std::to_string(static_cast<int>(a.dblCodeVers)) +
                  " " + std::to_string(a.IndiceDe) + "-" + std::to_string(a.IndiceVers));
    }
    return v;
  }
};

TEST(IntegreZoomMultinodal, RetireLesCodesPuisRelieLeSousReseauParSesCodes) {
  struct Cas {
    std::vector<double> codes;
    std::vector<double> noeuds;
    std::vector<std::string> arcs;
    const char* raison;
  };
  // Traced: removing 20 leaves 10, 30, 40, 50 in slots 1..4 in their order, and 21, 22 take slots
  // 5 and 6, while arcs fill a gap with the last one. In the second case, 10, 40, 50 take slots
  // 1..3 and 21, 22 take 4 and 5.
  const Cas cas[] = {
      // a1 goes, a5 fills slot 1; a2 goes, a4 fills slot 2; 99 matches nothing.
      {{20, 99},
       {10, 30, 40, 50, 21, 22},
       {"50-40 4-3", "10-50 1-4", "30-40 2-3", "21-22 5-6", "21-10 5-1", "22-30 6-2"},
       "the last arc fills each gap"},
      // a2 touches both codes and goes once; a3, then last, is dropped; the
      // join to 30 finds no node and is disconnected whole.
      {{20, 30},
       {10, 40, 50, 21, 22},
       {"50-40 3-2", "10-50 1-3", "21-22 4-5", "21-10 4-1", "22-30 0-0"},
       "an arc touching two listed codes"},
  };
  for (const Cas& c : cas) {
    TZoomTest t;
    t.Liste(c.codes);
    const int32_t nbArcs = t.LitSousReseau();
    const std::uint64_t version = t.m.VersionGraphe;
    // The 2 is the two nodes LitSousReseau adds, and nbArcs is its three arcs.
    ASSERT_TRUE(IntegreZoomMultinodal(t.m, 2, nbArcs)) << c.raison;
    EXPECT_EQ(t.Codes(), c.noeuds) << c.raison;
    EXPECT_EQ(t.Arcs(), c.arcs) << c.raison;
    // OrdreNoeuds follows the new node count: 6 or 5 nodes, plus one.
    EXPECT_EQ(t.m.OrdreNoeuds.size(), static_cast<size_t>(t.m.NbNoeuds + 1));
    EXPECT_GT(t.m.VersionGraphe, version);
    // The read node and arc vectors are cut back to a single entry once they are merged.
    EXPECT_EQ(t.m.NoeudsLus.size(), 1u);
    EXPECT_EQ(t.m.ArcsLus.size(), 1u);
    // Appended arcs are two-way with speed 0 until something computes them.
    const TArc& a = t.m.Arcs[t.m.NbArcs];
    EXPECT_FALSE(a.Oriente);
    EXPECT_EQ(a.Vitesse, 0);
    EXPECT_EQ(a.Longueur, 5);
  }
}

TEST(IntegreZoomMultinodal, UnCodePorteParDeuxNoeudsLesRetireTousDeux) {
  TZoomTest t;
  t.m.Noeuds[4].Code = 20;  // 40 becomes a second 20
  t.Liste({20});
  // Removal matches every node carrying a listed code, not only the first, so 20 and the
  // relabelled 40 both go; with no nodes or arcs read, nothing is appended.
  ASSERT_TRUE(IntegreZoomMultinodal(t.m, 0, 0));
  EXPECT_EQ(t.Codes(), (std::vector<double>{10, 30, 50}));
}

TEST(IntegreZoomNodalInverse, SeulLePremierNoeudLuRemplaceLeGroupe) {
  TZoomTest t;
  t.Liste({20, 30});
  TZoomTest::Noeud(t.m.NoeudsLus, 25);
  TZoomTest::Noeud(t.m.NoeudsLus, 26);
  TZoomTest::Arc(t.m.ArcsLus, 25, 10, 1, 0);
  TZoomTest::Arc(t.m.ArcsLus, 40, 25, 0, 1);
  // Removing 20 and 30 leaves 10, 40, 50 in slots 1..3 and arcs a5, a4 as in the second case
  // above. 25 is appended in slot 4 and 26 is not, and both read arcs take 25's index 4.
  ASSERT_TRUE(IntegreZoomNodalInverse(t.m, 2));
  EXPECT_EQ(t.Codes(), (std::vector<double>{10, 40, 50, 25}));
  EXPECT_EQ(t.Arcs(), (std::vector<std::string>{"50-40 3-2", "10-50 1-3", "25-10 4-1", "40-25 2-4"}));
}

TEST(IntegreZoomMultinodal, UnGrapheTropGrandEstRefuseSansRienChanger) {
  struct Cas {
    int32_t noeudsMax, arcsMax;
    const char* message;
  };
  // Worked sizes: 5 nodes, less 20, plus 21 and 22, make 6; 5 arcs, less a1 and a2, plus the 3
  // read, make 6. Each case trips one limit, and the graph is checked to be unchanged after the
  // refusal.
  const Cas cas[] = {
      {5, 100000, "Le graphe compterait 6 noeuds, plus que les 5 admis : le graphe en cours est conservé."},
      {15000, 5, "Le graphe compterait 6 arcs, plus que les 5 admis : le graphe en cours est conservé."},
  };
  for (const Cas& c : cas) {
    TZoomTest t;
    t.m.NbNoeudsMax = c.noeudsMax;
    t.m.NbArcsMax = c.arcsMax;
    t.Liste({20});
    const int32_t nbArcs = t.LitSousReseau();
    const std::vector<std::string> avant = t.Arcs();
    EXPECT_FALSE(IntegreZoomMultinodal(t.m, 2, nbArcs));
    EXPECT_EQ(t.Codes(), (std::vector<double>{10, 20, 30, 40, 50}));
    EXPECT_EQ(t.Arcs(), avant);
    // Exactly one message, titled "Zoom", carries the refusal.
    ASSERT_EQ(t.plateforme.messages.size(), 1u);
    EXPECT_EQ(t.plateforme.messages[0].texte, c.message);
    EXPECT_EQ(t.plateforme.messages[0].titre, "Zoom");
  }
}

// ---- The dialog ----

struct TDialogueTest : TModeleTest {
  // With no installation folder, the level directories come from kDonnees alone, so the file
  // chooser opens under its arcs/niv.n-1 zone folders.
  TDialogueTest() {
    m.Environnement.DossierInstallation.clear();
    FixeRepertoiresNiveaux(m.AnalyseReseau, kDonnees);
  }
};

TEST(Zooms, CocherPuisDecocherOuvreDeuxFoisLeChoixEtUnSecondAbandonVideLeChoix) {
  TDialogueTest t;
  const std::string choisi = kDonnees + "/arcs/niv.n-1/ZoneZoom02/aZone02.dat";
  // Queued answers to the two file choosers: the file first, then an abandon (nullopt).
  t.plateforme.reponsesFichier = {choisi, std::nullopt};
  ZoneZoom_Click(t.m, 2, true);
  EXPECT_EQ(t.m.Zooms.FichiersZoomPredefinis[2], choisi);
  // Unchecking opens the chooser again; abandoning it empties the preset and leaves the box
  // unchecked.
  ZoneZoom_Click(t.m, 2, false);
  EXPECT_EQ(t.m.Zooms.FichiersZoomPredefinis[2], "");
  ASSERT_EQ(t.plateforme.choixFichiers.size(), 2u);
  for (const TChoixFichier& c : t.plateforme.choixFichiers) {
    EXPECT_EQ(c.titre, "Fichier des arcs...");
    EXPECT_EQ(c.dossier, kDonnees + "/arcs/niv.n-1/ZoneZoom02");
    EXPECT_EQ(c.nomParDefaut, "aZone02.dat");
  }
  EXPECT_FALSE(t.m.Zooms.Coche[2]);
}

TEST(Zooms, LesPresetsNodalEtInverseDUneZoneGardentChacunLeurChoix) {
  TDialogueTest t;
  const std::string nodal = kDonnees + "/arcs/niv.n-1/ZoneZoom02/aZone02.dat";
  const std::string inverse = kDonnees + "/arcs/niv.n-1/ZoneZoom03ZI/aZone03ZI.dat";
  t.plateforme.reponsesFichier = {nodal, inverse};
  ZoneZoom_Click(t.m, 2, true);
  ZoneZoom_Click(t.m, 3, true);
  EXPECT_EQ(t.m.Zooms.FichiersZoomPredefinis[2], nodal);
  EXPECT_EQ(t.m.Zooms.FichiersZoomPredefinis[3], inverse);
  // Zone 3 opens its own folder, with the ZI suffix, so each zone keeps the file chosen for it.
  EXPECT_EQ(t.plateforme.choixFichiers[1].dossier, kDonnees + "/arcs/niv.n-1/ZoneZoom03ZI");
}

TEST(Zooms, ReglesDApparition) {
  TDialogueTest t;
  const TEtatZooms& z = t.m.Zooms;
  std::vector<int> visibles;
  // Visible is indexed by the zone number itself, from 1 to kNbZonesZoom.
  for (int n = 1; n <= kNbZonesZoom; ++n)
    if (z.Visible[static_cast<size_t>(n)]) visibles.push_back(n);
  EXPECT_EQ(visibles, (std::vector<int>{3, 4, 5, 7, 11, 12}));
  // Checking zone 4 shows zone 1 and hides zone 14; unchecking zone 1 then shows 14 again.
  ZoneZoom_Click(t.m, 4, true);
  EXPECT_TRUE(z.Visible[1]);
  EXPECT_FALSE(z.Visible[14]);
  ZoneZoom_Click(t.m, 1, false);
  EXPECT_TRUE(z.Visible[14]);
}

TEST(Zooms, OkDesactiveLesParametresDuGrapheEtAnnulerLeNote) {
  TDialogueTest t;
  t.m.Menus.Active("menReseaux", true);
  t.m.Zooms.Montre = true;
  // OK turns menReseaux off, hides the dialog and leaves ChoixZoom as a single space; cancel
  // writes "Annule" instead.
  Zooms_Ok_Click(t.m);
  EXPECT_FALSE(t.m.Menus.EstActif("menReseaux"));
  EXPECT_FALSE(t.m.Zooms.Montre);
  EXPECT_EQ(t.m.Zooms.ChoixZoom, " ");
  t.m.Zooms.Montre = true;
  Zooms_Annuler_Click(t.m);
  EXPECT_EQ(t.m.Zooms.ChoixZoom, "Annule");
  EXPECT_FALSE(t.m.Zooms.Montre);
}

TEST(Zooms, LesListesDeCodesOntLeursLongueurs) {
  TModeleTest t;
  const std::pair<void (*)(TModele&), int> multinodales[] = {{DefinitNoeudsMultinodal1, 39},
                                                              {DefinitNoeudsMultinodal2, 27},
                                                              {DefinitNoeudsMultinodal3, 5},
                                                              {DefinitNoeudsMultinodal4, 10},
                                                              {DefinitNoeudsMultinodal5, 24}};
  // Each list is counted without its slot 0, so its vector holds one entry more than its count;
  // the same model is reused, and each call sets the list anew.
  for (auto [f, n] : multinodales) {
    f(t.m);
    EXPECT_EQ(t.m.Zooms.NbCodesZoomMultinodal, n);
    EXPECT_EQ(t.m.Zooms.CodesZoomMultinodal.size(), static_cast<size_t>(n + 1));
  }
  const std::pair<void (*)(TModele&), int> inverses[] = {
      {DefinitNoeudsNodalInverse1, 8}, {DefinitNoeudsNodalInverse2, 8}, {DefinitNoeudsNodalInverse3, 13}};
  for (auto [f, n] : inverses) {
    f(t.m);
    EXPECT_EQ(t.m.Zooms.NbCodesZoomInverse, n);
    EXPECT_EQ(t.m.Zooms.CodesZoomInverse.size(), static_cast<size_t>(n + 1));
  }
}

}  // namespace
