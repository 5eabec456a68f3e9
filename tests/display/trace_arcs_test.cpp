/*
 * Tests drawing the arcs of chosen modes and comparing the graph against a reference file of arcs.
 * The fixture builds four drawn nodes joined by three arcs and gives each mode its own colour, so
 * the strokes left on the test surface show which modes were drawn. It also swaps the DXF writer
 * for a counter. Dialog tests set a callback that the menu handler calls where it would show the
 * dialog, and that callback plays the user's choice. Comparison tests write fixed-column reference
 * lines, then read back MarquesArcs: 0 not found, 1 found, -1 appended. They also read the
 * appended arcs and the messages the test platform recorded.
 */
#include "display/trace_arcs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "display/arcs.h"
#include "display/image_vectorielle.h"
#include "display/menus_vyrzek.h"
#include "editing/primitives_graphe.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"
#include "support/nombres_hors_champ.h"
#include "support/surface_test.h"

namespace {

// Every colour differs, so a stroke's colour tells which mode or which mark it was drawn for.
constexpr TCouleur kTGV = RGB(1, 0, 0), kRoute = RGB(2, 0, 0), kBus = RGB(3, 0, 0);
constexpr TCouleur kTrouve = RGB(0, 1, 0), kAjoute = RGB(0, 2, 0), kAbsent = RGB(0, 3, 0);

// Four drawn nodes, codes 100 to 400, and one arc of each of three modes:
//
//   100 --TGV 220-- 200 --Route 70 VI-- 300 --Bus 8-- 400
//
// The dialog lists "TGV 220" and "Route 70 VI".
struct TTraceArcsTest : TModeleTest {
  // Holds the reference files the comparison tests write; it is removed with the fixture.
  TDossierTemporaire dossier;
  TSurfaceTest ima, imaVec;
  // dxf counts calls to the DXF writer; dxfEnBracket counts only the calls made while the vector
  // metafile is recording, i.e. inside a mode's bracket.
  int dxf = 0, dxfEnBracket = 0;
  TTraceArcsTest() {
    DeclareMenusVyrZek(m.Menus);
    m.Affichage.Ima = &ima;
    m.Affichage.ImaVec = &imaVec;
    // Nodes are pushed after the existing slot 0, so they take indices 1 to 4 and codes 100 to
    // 400, one per 100 pixels on the row y = 50.
    for (int i = 1; i <= 4; ++i) {
      TNoeud n;
      n.Code = 100 * i;
      n.XEcran = 100.0f * i, n.YEcran = 50;
      n.Dessine = true;
      m.Noeuds.push_back(n);
    }
    m.NbNoeuds = 4;
    Arc(100, 200, m.ModeTGV220().Code);
    Arc(200, 300, m.ModeRoute70VI().Code);
    Arc(300, 400, m.ModeBus8().Code);
    // Each mode gets its own line colour; CouleurP and CouleurM are the colours a comparison uses
    // for absent and appended arcs.
    for (TMode* mode : {&m.ModeTGV220(), &m.ModeRoute70VI(), &m.ModeBus8()}) {
      mode->Couleur = mode == &m.ModeTGV220() ? kTGV : mode == &m.ModeRoute70VI() ? kRoute : kBus;
      mode->CouleurP = kAbsent;
      mode->CouleurM = kAjoute;
    }
    m.ModeRoute70VI().Couleur = kRoute;
    // Bus 8 is not in the dialog's list, which is why ModesPresents draws only the TGV and road
    // arcs.
    m.Dialogues.TraceArcs.Option3DMode = {"Option1ghhyyryery", "TGV 220", "Route 70 VI"};
    m.Recensement.NbBoutonsModes = 2;
    // Stands in for the file writer: it only counts, and it notes whether the model was recording
    // a vector bracket at the time of the call.
    m.DessinArcs.EcritArcsCouleursNoeudsDXF = [this](TModele& mo, const std::string&) {
      ++dxf;
      dxfEnBracket += mo.ImageVectorielle.ContexteMetafichier == TContexteMetafichier::Enregistrement;
    };
  }
  // NbArcs is size - 1 because slot 0 is unused. Indices are rebuilt after each push so that every
  // arc's ends point at their nodes before anything is drawn.
  void Arc(double de, double vers, int16_t mode) {
    TArc a;
    a.dblCodeDe = de, a.dblCodeVers = vers, a.Mode = mode;
    m.Arcs.push_back(a);
    m.NbArcs = static_cast<int32_t>(m.Arcs.size()) - 1;
    ImplementeIndicesArcs(m);
  }
  // The colours of the arcs drawn, in order: an arc is two strokes, to its
  // middle and on.
  std::vector<TCouleur> Couleurs() const {
    // Consecutive strokes of one colour merge into one entry; this counts an arc once only because
    // adjacent arcs here differ in colour.
    std::vector<TCouleur> c;
    for (const TTrait& t : ima.traits)
      if (t.genre == "Ligne" && (c.empty() || c.back() != t.couleur)) c.push_back(t.couleur);
    return c;
  }
};

// A reference line in its fixed columns: codes in 1-7 and 9-15, length in
// 19-22, then columns 23 to 27 as given (mode in 23-26, time in 24-27).
std::string Ligne(int o, int d, int longueur, const std::string& modeEtTemps) {
  // Example: Ligne(300, 400, 33, "   7 ") gives columns 23-26 "   7" (mode 7) and 24-27 "  7 "
  // (time 7); with "   75" the time becomes 75.
  char b[64];
  std::snprintf(b, sizeof b, "%7d %7d   %4d%s", o, d, longueur, modeEtTemps.c_str());
  return b;
}

TEST(TraceArcs, LeChoixDecideDesArcsTracesEtDesFichiersDXF) {
  struct Cas {
    TChoixTraceArcs choix;
    int modeChoisi;
    bool dxf;
    std::vector<TCouleur> couleurs;
    int fichiersDXF;
    const char* raison;
  };
  // Expected colours follow the dialog's list order. UnMode with ModeChoisi 2 picks the second
  // mode button, the road mode.
  const Cas cas[] = {
      {TChoixTraceArcs::ModesPresents, 0, false, {kTGV, kRoute}, 0, "every listed mode, in list order"},
      {TChoixTraceArcs::ModesPresents, 0, true, {kTGV, kRoute}, 2, "one DXF file per mode drawn"},
      {TChoixTraceArcs::UnMode, 2, true, {kRoute}, 1, "the mode button chosen alone"},
      {TChoixTraceArcs::CollectifsUrbains, 0, true, {kBus}, 0, "the bus and tram modes"},
      {TChoixTraceArcs::TousModesRoute, 0, false, {kRoute}, 0, "the interurban roads"},
      {TChoixTraceArcs::ModesMinimaux, 0, false, {}, 0, "nothing without the comparison"},
  };
  for (const Cas& c : cas) {
    TTraceArcsTest t;
    t.m.Menus.Coche("menImageVectorielle", true);
    t.m.DialoguesAffichage.MontreTraceArcs = [&] {
      // The choice must be reset to ModesPresents each time the dialog opens, whatever the
      // previous case left.
      EXPECT_EQ(t.m.DialoguesAffichage.TraceArcs.Choix, TChoixTraceArcs::ModesPresents) << "selected at each opening";
      t.m.DialoguesAffichage.TraceArcs.Choix = c.choix;
      t.m.DialoguesAffichage.TraceArcs.ModeChoisi = c.modeChoisi;
      // The DXF button state decides both the per-mode DXF files and whether menCouleursNoeuds
      // ends up checked.
      t.m.DessinArcs.btnDXFCouleurNoeuds = c.dxf ? 1 : 0;
      TraceArcs_btnOK_Click(t.m);
    };
    menTraceTrajets_Click(t.m);
    EXPECT_EQ(t.Couleurs(), c.couleurs) << c.raison;
    EXPECT_EQ(t.dxf, c.fichiersDXF) << c.raison;
    EXPECT_EQ(t.dxfEnBracket, c.fichiersDXF) << "each mode in its own vector bracket";
    EXPECT_EQ(t.m.Menus.EstCoche("menCouleursNoeuds"), c.dxf) << c.raison;
    // Every hourglass raised while drawing has been taken down again.
    EXPECT_EQ(t.plateforme.profondeurSablier, 0);
  }
}

TEST(TraceArcs, AnnulerNeTraceRien) {
  TTraceArcsTest t;
  // Marks set beforehand must survive a cancel unchanged.
  t.m.DessinArcs.MarquesArcs = {0, 1, 1, 1};
  t.m.DialoguesAffichage.MontreTraceArcs = [&] {
    t.m.DessinArcs.Check3D1 = 1;
    TraceArcs_btnAnnuler_Click(t.m);
  };
  menTraceTrajets_Click(t.m);
  EXPECT_TRUE(t.m.Annulation);
  EXPECT_TRUE(t.ima.traits.empty());
  EXPECT_EQ(t.m.NbArcs, 3);
  EXPECT_EQ(t.m.DessinArcs.MarquesArcs, (std::vector<float>{0, 1, 1, 1}));
  EXPECT_TRUE(t.plateforme.choixFichiers.empty());
}

// Checking then unchecking asks twice; the second answer stands.
TEST(TraceArcs, LaLargeurDXFEstDemandeeAChaqueClic) {
  TTraceArcsTest t;
  // The second prompt is cancelled (nullopt), which leaves the width at 0 rather than at the
  // earlier 2.5.
  t.plateforme.reponsesInputBox = {std::string("2.5"), std::nullopt};
  TraceArcs_btnDXFCouleurNoeuds_Click(t.m, 1);
  EXPECT_EQ(t.m.DialoguesAffichage.TraceArcs.EpaisseurArcsDXF, 2.5);
  TraceArcs_btnDXFCouleurNoeuds_Click(t.m, 0);
  EXPECT_EQ(t.m.DialoguesAffichage.TraceArcs.EpaisseurArcsDXF, 0);
  EXPECT_EQ(t.plateforme.invites,
            (std::vector<std::string>{"Entrez l'épaisseur des arcs en DXF :", "Entrez l'épaisseur des arcs en DXF :"}));
  EXPECT_EQ(t.m.DessinArcs.btnDXFCouleurNoeuds, 0);
  // With the button left unchecked, OK leaves menCouleursNoeuds unchecked.
  TraceArcs_btnOK_Click(t.m);
  EXPECT_FALSE(t.m.Menus.EstCoche("menCouleursNoeuds"));
}

// The graph above against a reference of the road mode (code 7):
//   300-200   the road arc reversed: found
//   300-400   absent: appended by its first line, found by its second
//   100-200   of mode 3: skipped
TEST(CompareAuFichierDeReference, MarqueTrouveAjouteEtIgnoreLesAutresModes) {
  TTraceArcsTest t;
  // The fourth line's mode 3 is not the compared 7, so arc 100-200 keeps mark 0.
  t.m.Demarrage.FichierTrajets = t.dossier.Ecrit(
      "ref.dat", Ligne(300, 200, 12, "   75") + "\r\n" + Ligne(300, 400, 33, "   7 ") + "\r\n" +
                     Ligne(400, 300, 99, "   79") + "\r\n" + Ligne(100, 200, 5, "   3") + "\r\n");
  CompareAuFichierDeReference(t.m, 7);
  ASSERT_EQ(t.m.NbArcs, 4);
  const TArc& a = t.m.Arcs[4];
  EXPECT_EQ(a.dblCodeDe, 300);
  EXPECT_EQ(a.dblCodeVers, 400);
  EXPECT_EQ(a.Mode, 7);
  EXPECT_EQ(a.Longueur, 33);
  // Columns 24-27 of "   7 " read "  7 ", so the time is 7.
  EXPECT_EQ(a.Temps, 7) << "the time is read from the columns it shares with the mode";
  // An appended arc has no node index until ImplementeIndicesArcs runs.
  EXPECT_EQ(a.IndiceDe, 0);
  const auto& marques = t.m.DessinArcs.MarquesArcs;
  EXPECT_EQ(marques[1], 0);
  EXPECT_EQ(marques[2], 1);
  EXPECT_EQ(marques[3], 0);
  EXPECT_EQ(marques[4], 1) << "appended by its first line, found by its second";
  EXPECT_TRUE(t.plateforme.messages.empty());

  // Once their ends are found, the arcs are drawn by their marks.
  ImplementeIndicesArcs(t.m);
  t.m.DessinArcs.Check3D1 = 1;
  // A mark of -1 draws the arc in its mode's CouleurM, kAjoute here. Arc 2 (mark 1) keeps kRoute,
  // and the bus arc is not of the mode drawn.
  t.m.DessinArcs.MarquesArcs[4] = -1;
  AfficheArcsDuMode(t.m, "Route 70 VI");
  EXPECT_EQ(t.Couleurs(), (std::vector<TCouleur>{kRoute, kAjoute}));
}

TEST(CompareAuFichierDeReference, FichierVideEtGrapheVide) {
  TTraceArcsTest vide;
  // An empty file resets the existing marks to 0 and appends nothing.
  vide.m.DessinArcs.MarquesArcs = {0, 1, 1, 1};
  vide.m.Demarrage.FichierTrajets = vide.dossier.Ecrit("ref.dat", "");
  CompareAuFichierDeReference(vide.m, 7);
  EXPECT_EQ(vide.m.NbArcs, 3);
  EXPECT_EQ(vide.m.DessinArcs.MarquesArcs[1], 0);
  EXPECT_EQ(vide.m.DessinArcs.MarquesArcs[2], 0);

  TTraceArcsTest t;
  // Leaves only slot 0: no arcs at all. Both mode-99 lines are appended with mark -1, and the
  // mode-7 line is skipped.
  t.m.Arcs.resize(1);
  t.m.NbArcs = 0;
  t.m.Demarrage.FichierTrajets =
      t.dossier.Ecrit("ref.dat", Ligne(1, 2, 1, "  99") + "\n" + Ligne(2, 3, 1, "  99") + "\n" + Ligne(2, 3, 1, "   7"));
  CompareAuFichierDeReference(t.m, 99);
  EXPECT_EQ(t.m.NbArcs, 2);
  EXPECT_EQ(t.m.DessinArcs.MarquesArcs[1], -1);
  EXPECT_EQ(t.m.DessinArcs.MarquesArcs[2], -1);
}

// Without a reference file the user picks one in the arc folder; a cancel
// compares nothing, an unreadable file is named and nothing changes.
TEST(CompareAuFichierDeReference, LeFichierEstDemandeQuandIlManque) {
  TTraceArcsTest t;
  t.m.CheminArcs = t.dossier.Chemin();
  t.m.DessinArcs.MarquesArcs = {0, 1, 1, 1};
  // No file is set and no answer is queued, so the picker opens in CheminArcs and returns nothing.
  CompareAuFichierDeReference(t.m, 7);  // cancelled
  ASSERT_EQ(t.plateforme.choixFichiers.size(), 1u);
  EXPECT_EQ(t.plateforme.choixFichiers[0].dossier, t.dossier.Chemin());
  EXPECT_EQ(t.m.DessinArcs.MarquesArcs, (std::vector<float>{0, 1, 1, 1}));

  // A directory cannot be read as lines. The message names it, and neither the marks nor the arcs
  // change.
  const std::string dossierIllisible = t.dossier / "un dossier";
  std::filesystem::create_directory(dossierIllisible);
  t.m.Demarrage.FichierTrajets = t.dossier / "absent.dat";
  t.plateforme.reponsesFichier = {dossierIllisible};
  CompareAuFichierDeReference(t.m, 7);
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte, "Impossible de lire le fichier de référence des arcs " + dossierIllisible);
  EXPECT_EQ(t.m.DessinArcs.MarquesArcs, (std::vector<float>{0, 1, 1, 1}));
  EXPECT_EQ(t.m.NbArcs, 3);

  const std::string ref = t.dossier.Ecrit("ref.dat", Ligne(200, 300, 1, "   7"));
  // With the path cleared, the picked file is used and stored in FichierTrajets.
  t.m.Demarrage.FichierTrajets.clear();
  t.plateforme.reponsesFichier = {ref};
  CompareAuFichierDeReference(t.m, 7);
  EXPECT_EQ(t.m.DessinArcs.MarquesArcs[2], 1);
  EXPECT_EQ(t.m.Demarrage.FichierTrajets, ref) << "kept for the next comparison";
}

// A line of the compared mode with a number that its arc field cannot hold
// is ignored and named, as the arc-file reader does: no mark, no arc, the
// graph as it was; the other lines are compared all the same.
TEST(CompareAuFichierDeReference, UnNombreQueSonChampNeTientPasEstIgnore) {
  const struct {
    std::size_t debut, largeur;
    TGenreChamp genre;
    const char* champ;
  } champs[] = {{1, 7, TGenreChamp::Double, "origin code"}, {19, 4, TGenreChamp::Simple, "length"}};
  for (const TNombreHorsChamp& n : kNombresHorsChamp) {
    for (const auto& c : champs) {
      const std::string cas = std::string(n.texte) + " as the " + c.champ + " (" + n.raison + ")";
      TTraceArcsTest t;
      const std::string fichier =
          t.dossier.Ecrit("ref.dat", AvecChamp(Ligne(200, 400, 12, "   7"), c.debut, c.largeur, n.texte) + "\r\n" +
                                         Ligne(200, 300, 1, "   7") + "\r\n");
      t.m.Demarrage.FichierTrajets = fichier;
      const auto version = t.m.VersionGraphe;
      CompareAuFichierDeReference(t.m, 7);
      EXPECT_EQ(t.m.DessinArcs.MarquesArcs[2], 1) << "the good line is compared: " << cas;
      // A number the field's type accepts still appends arc 4, and its values must be finite.
      if (!n.RefusePar(c.genre)) {
        ASSERT_EQ(t.m.NbArcs, 4) << cas;
        EXPECT_TRUE(std::isfinite(t.m.Arcs[4].Longueur) && std::isfinite(t.m.Arcs[4].dblCodeDe)) << cas;
        EXPECT_TRUE(t.plateforme.messages.empty()) << cas;
        continue;
      }
      EXPECT_EQ(t.m.NbArcs, 3) << cas;
      // A rejected line must not bump VersionGraphe: the graph counts as unchanged.
      EXPECT_EQ(t.m.VersionGraphe, version) << cas;
      ASSERT_EQ(t.plateforme.messages.size(), 1u) << cas;
      EXPECT_EQ(t.plateforme.messages[0].texte,
                "Fichier " + fichier + " :\nLignes ignorées, valeur trop grande pour son champ : 1")
          << cas;
      EXPECT_EQ(t.plateforme.messages[0].titre, "Erreur");
    }
  }
}

TEST(CompareAuFichierDeReference, LesArcsAuDelaDuMaximumSontComptes) {
  TTraceArcsTest t;
  // With three arcs and a maximum of 4, the first line fits and the other two are only counted in
  // the message.
  t.m.NbArcsMax = 4;
  t.m.Demarrage.FichierTrajets = t.dossier.Ecrit(
      "ref.dat", Ligne(1, 2, 1, "   7") + "\n" + Ligne(2, 3, 1, "   7") + "\n" + Ligne(3, 4, 1, "   7") + "\n");
  CompareAuFichierDeReference(t.m, 7);
  EXPECT_EQ(t.m.NbArcs, 4);
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  EXPECT_EQ(t.plateforme.messages[0].texte,
            "Le nombre maximal d'arcs (4) est atteint : 2 arcs du fichier de référence n'ont pas été ajoutés.");
}

// The indexed search keeps the plain scan's marks and appended arcs, with
// repeated and reversed pairs, other modes and codes of several nodes.
TEST(CompareAuFichierDeReference, LIndexDonneLeResultatDuParcoursSimple) {
  // A fixed seed makes every trial reproducible. Codes 1 to 12 make repeated and reversed pairs
  // frequent.
  std::mt19937 alea(29);
  for (int essai = 0; essai < 40; ++essai) {
    std::uniform_int_distribution<int> code(1, 12), mode(0, 2), longueur(0, 9999);
    const int16_t modes[] = {7, 3, 99};
    TModeleTest a, b;
    // Both models get the same arcs and the same maximum, so any difference comes only from the
    // search.
    for (TModeleTest* t : {&a, &b}) t->m.NbArcsMax = 60;
    const int nbArcs = std::uniform_int_distribution<int>(0, 40)(alea);
    for (int i = 0; i < nbArcs; ++i) {
      TArc arc;
      arc.dblCodeDe = code(alea), arc.dblCodeVers = code(alea), arc.Mode = modes[mode(alea)];
      for (TModeleTest* t : {&a, &b}) t->m.Arcs.push_back(arc);
    }
    a.m.NbArcs = b.m.NbArcs = nbArcs;
    std::vector<std::string> lignes;
    const int nbLignes = std::uniform_int_distribution<int>(0, 50)(alea);
    for (int i = 0; i < nbLignes; ++i) {
      char champ[8];
      // "%4d5" puts the mode in columns 23-26 and a 5 in column 27, so the time read from 24-27
      // differs from the mode.
      std::snprintf(champ, sizeof champ, "%4d5", modes[mode(alea)]);
      lignes.push_back(Ligne(code(alea), code(alea), longueur(alea), champ));
    }
    // The compared mode cycles through 7, 3 and 99 across trials.
    const double compare = modes[essai % 3];
    // The last argument picks the search; both runs must return the same count of lines left and
    // the same graph.
    const int32_t laissesA = CompareLignesDeReference(a.m, lignes, compare, true).laisses;
    const int32_t laissesB = CompareLignesDeReference(b.m, lignes, compare, false).laisses;
    ASSERT_EQ(laissesA, laissesB);
    ASSERT_EQ(a.m.NbArcs, b.m.NbArcs);
    ASSERT_EQ(a.m.DessinArcs.MarquesArcs, b.m.DessinArcs.MarquesArcs) << "essai " << essai;
    // Appended arcs must match too, ends and time, in the same order.
    for (int32_t i = 1; i <= a.m.NbArcs; ++i) {
      ASSERT_EQ(a.m.Arcs[i].dblCodeDe, b.m.Arcs[i].dblCodeDe);
      ASSERT_EQ(a.m.Arcs[i].dblCodeVers, b.m.Arcs[i].dblCodeVers);
      ASSERT_EQ(a.m.Arcs[i].Temps, b.m.Arcs[i].Temps);
    }
  }
}

}  // namespace
