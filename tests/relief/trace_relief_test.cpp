/*
 * Checks the relief drawing on a small screen graph. TTriangleTest places up to five nodes at
 * fixed screen points, and Relie adds selected arcs between them. Each test then calls
 * TraceRelief, the menu commands or the facet-file reader and inspects what came out: the polygons
 * recorded on the test surface, the texts in panel 5, the facet tables in m.Relief, and the
 * prompts and messages kept by the platform. Every case builds a fresh fixture, so no state passes
 * from one test to the next.
 */
#include "relief/trace_relief.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "display/initialisation.h"
#include "display/menus_vyrzek.h"
#include "model/fichiers_masques.h"
#include "relief/commandes_relief.h"
#include "relief/fichier_facettes.h"
#include "relief/relief_test_support.h"
#include "support/dossier_temporaire.h"
#include "support/graphe_test.h"
#include "support/surface_test.h"

namespace {

// A triangle of the graph, flat ("PasDeValuation"), on the screen:
//
//   1 (0, 0) ------- 2 (100, 0)
//   |              /
//   |          /
//   3 (0, 100)
//
// Each corner draws one fan triangle; the middle face is drawn once, from
// node 1, the first drawn. Every triangle has an area of 1250.
struct TTriangleTest : TGrapheTest {
  // Records every stroke drawn on the main image; Triangles counts only its "Polygone" strokes.
  TSurfaceTest ima;
  // nbNoeuds must stay within 1..5, the rows of positions.
  explicit TTriangleTest(int nbNoeuds = 3) : TGrapheTest(nbNoeuds) {
    InitialiseAffichage(m);
    DeclareMenusVyrZek(m.Menus);
    FixeVitessesStandard(m);
    m.Affichage.Ima = &ima;
    m.Affichage.TypeRelief = "PasDeValuation";
    // The comma separator is why the surface texts read "100,00" and "5000,00".
    m.Locale.SeparateurDecimal = ",";
    const float positions[][2] = {{0, 0}, {100, 0}, {0, 100}, {300, 300}, {400, 300}};
    for (int i = 1; i <= nbNoeuds; ++i) {
      TNoeud& n = m.Noeuds[i];
      n.XEcran = positions[i - 1][0];
      n.YEcran = positions[i - 1][1];
      n.X = n.XEcran;
      // The model's Y is the screen Y negated, so node 3 at screen (0, 100) has Y = -100.
      n.Y = -n.YEcran;
      n.Dessine = true;
      // Identity drawing order, so node 1 is drawn first and draws the shared middle face.
      m.OrdreNoeuds[i] = static_cast<int16_t>(i);
    }
  }
  // Unlike a plain Arc, the arc is marked as selected (Retenu = 1) before any drawing.
  void Relie(double de, double vers, int16_t mode = 7) { m.Arcs[Arc(de, vers, mode)].Retenu = 1; }
  int Triangles() const {
    int n = 0;
    // Adds the comparison as 0 or 1.
    for (const TTrait& t : ima.traits) n += t.genre == "Polygone";
    return n;
  }
};

}  // namespace

TEST(TraceRelief, NombreDeTriangles) {
  struct Cas {
    const char* raison;
    std::vector<std::pair<int, int>> arcs;
    int triangles;
  } cas[] = {
      {"no arc: nothing", {}, 0},
      {"one arc: each end has one neighbour, nothing", {{1, 2}}, 0},
      {"a path 2-1-3: one fan at node 1, no middle face", {{1, 2}, {1, 3}}, 1},
      {"a triangle: three fans and the middle face once", {{1, 2}, {2, 3}, {3, 1}}, 4},
      {"twin arcs count twice", {{1, 2}, {1, 2}}, 2},
  };
  // Each case gets a fresh triangle, so no arc of one case leaks into the next.
  for (const auto& c : cas) {
    TTriangleTest t;
    for (auto [de, vers] : c.arcs) t.Relie(de, vers);
    TraceRelief(t.m, 1, 3);
    EXPECT_EQ(t.Triangles(), c.triangles) << c.raison;
  }
}

TEST(TraceRelief, NoeudNonDessineSaute) {
  TTriangleTest t;
  t.Relie(1, 2);
  t.Relie(2, 3);
  t.Relie(3, 1);
  // With node 1 skipped, node 2 becomes the first drawn and takes the middle face, giving 2 fans +
  // 1 = 3.
  t.m.Noeuds[1].Dessine = false;
  TraceRelief(t.m, 1, 3);
  EXPECT_EQ(t.Triangles(), 3) << "two fans, the middle face from node 2";
  EXPECT_EQ(t.plateforme.passagesAffichage, 3) << "the window repaints at every position";
}

TEST(TraceRelief, TextesDeSurface) {
  TTriangleTest t;
  t.Relie(1, 2);
  t.Relie(2, 3);
  t.Relie(3, 1);
  TraceRelief(t.m, 1, 3);
  // The area is 4 triangles × 1250 = 5000.
  const std::string premier =
      "L'espace s'est contracté de 100,00 % / Nouvelle surface totale du relief : 5000,00";
  EXPECT_EQ(t.plateforme.panneaux[5], premier);
  // Panel 5 keeps the earlier text and appends the new one. With an unchanged area of 5000, the
  // new text reports no contraction.
  TraceRelief(t.m, 1, 3);
  EXPECT_EQ(t.plateforme.panneaux[5],
            premier + "Pas de contraction de l'espace. / Nouvelle surface totale du relief : 5000,00");
}

TEST(TraceRelief, FichierRelief3DStockeSansDessinerEtRendLesPositions) {
  TTriangleTest t;
  t.Relie(1, 2);
  t.Relie(2, 3);
  t.Relie(3, 1);
  TraceRelief(t.m, 1, 3);
  t.m.Message.clear();
  t.m.Affichage.TypeRelief = "FichierRelief3D";
  // Clears the first drawing's strokes so that only the second call is counted.
  t.ima.traits.clear();
  // In this mode the 4 facets are stored, nothing is drawn, and the surface falls from 5000 to 0,
  // which is reported as a 100 % dilation.
  TraceRelief(t.m, 1, 3);
  EXPECT_EQ(t.Triangles(), 0);
  EXPECT_EQ(t.m.Relief.NbFacettesRelief, 4);
  EXPECT_EQ(t.m.Relief.SurfaceTotaleRelief, 0);
  EXPECT_EQ(t.plateforme.panneaux[5],
            "L'espace s'est dilaté de 100,00 % / Nouvelle surface totale du relief : 0,00");
  EXPECT_EQ(t.m.Noeuds[3].YEcran, 100) << "the screen positions come back";
  EXPECT_EQ(t.m.Noeuds[2].XEcran, 100);
}

TEST(TraceRelief, ImageVectorielleRedessineLesFacettesStockees) {
  TTriangleTest t;
  TSurfaceTest imaVec;
  t.m.Affichage.ImaVec = &imaVec;
  // With the vector image ticked, the stored facets are drawn again on imaVec, which then holds
  // exactly 4 polygons.
  t.m.Menus.Coche("menImageVectorielle", true);
  t.Relie(1, 2);
  t.Relie(2, 3);
  t.Relie(3, 1);
  TraceRelief(t.m, 1, 3);
  EXPECT_EQ(t.m.Relief.NbFacettesRelief, 4);
  int remplis = 0;
  for (const TTrait& tr : imaVec.traits) remplis += tr.genre == "Polygone";
  EXPECT_EQ(remplis, 4) << "the vector image holds the stored facets alone";
}

TEST(menTraceRelief, SelectionPuisTraceSiRoute) {
  TTriangleTest t;
  InstalleCommandesRelief(t.m);
  // Arc, not Relie: the arcs start unselected, so the selection seen below is the command's own.
  t.Arc(1, 2, 7);
  t.Arc(2, 3, 7);
  t.Arc(3, 1, 7);
  t.m.Options.chkRRoute = 0;
  // The command selects the arcs even with "Route" unticked, but draws only once it is ticked.
  t.m.Commandes.Execute("menTraceRelief");
  EXPECT_EQ(t.m.Arcs[1].Retenu, 1) << "selected";
  EXPECT_EQ(t.Triangles(), 0) << "\"Route\" unticked draws nothing";
  t.m.Options.chkRRoute = 1;
  t.m.Commandes.Execute("menTraceRelief");
  EXPECT_EQ(t.Triangles(), 4);
  // The platform's profondeurSablier is back at 0 once the command has finished.
  EXPECT_EQ(t.plateforme.profondeurSablier, 0);
}

TEST(TraceReliefParModes, CasNonPrisEnCompte) {
  TTriangleTest t;
  t.m.Options.chkRTGV = 0;
  t.m.Options.chkRAutoroute = 0;
  // With TGV and Autoroute unticked, the only outcome is the one message.
  TraceReliefParModes(t.m);
  EXPECT_EQ(t.plateforme.Textes(),
            std::vector<std::string>{"Cas non pris en compte au niveau du choix des arcs du relief..."});
  t.m.Options.chkRTGV = 1;
  t.m.Options.chkRRoute = 1;
  t.m.VitesseReference = 1;
  TraceReliefParModes(t.m);
  // Ticking TGV and Route sets the reference speed to 220, whatever it was before.
  EXPECT_EQ(t.m.VitesseReference, 220);
}

TEST(menCouleur, Invite) {
  struct Cas {
    std::optional<std::string> reponse;
    double palette;
    const char* message;
  } cas[] = {
      {"1", 1, nullptr}, {std::nullopt, 5, nullptr}, {"", 5, "La palette doit être un nombre de 1 à 5."},
      {"7", 5, "La palette doit être un nombre de 1 à 5."},
  };
  // A valid "1" sets the palette. A cancelled box (nullopt) keeps 5 silently. An empty or
  // out-of-range answer keeps 5 and shows the message. Each case shows the prompt exactly once.
  for (const auto& c : cas) {
    TTriangleTest t;
    t.plateforme.reponsesInputBox.push_back(c.reponse);
    menCouleur_Click(t.m);
    EXPECT_EQ(t.m.Affichage.PaletteRelief, c.palette);
    EXPECT_EQ(t.plateforme.Textes(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    ASSERT_EQ(t.plateforme.invites.size(), 1u);
    EXPECT_EQ(t.plateforme.invites[0],
              "Entrez la valeur du coefficient d'éclaircissement de la couleur du relief :\r"
              "     1 = vert foncé\r     2 = vert clair\r     3 = vert trés clair\r     4 = gris foncé \r"
              "     5 = gris clair modifiable (stat.)\r");
  }
}

TEST(FichierFacettes, LectureEtImplementation) {
  TTriangleTest t(5);
  // Nodes 3 and 4 now share code 3, so a facet naming code 3 must resolve to index 3.
  t.m.Noeuds[4].Code = 3;  // a second node coded 3: the lower index wins
  TDossierTemporaire dossier;
  const std::string chemin = dossier.Chemin() + "/facettes.dat";
  {
    std::ofstream f(chemin);
    // Fields are ten characters wide and may be zero-padded, space-padded or non-numeric. The last
    // line has no line ending and must still be read.
    f << "0000000001 0000000002 0000000003\r\n"
         "ABCDEFGHIJ 0000000002 0000000005\r\n"
         "         5          3          1";  // no closing line
  }
  ASSERT_TRUE(LitFichierFacettes(t.m, chemin));
  ImplementeFacettes(t.m);
  const TRelief& r = t.m.Relief;
  ASSERT_EQ(r.NbFacettesFichier, 3);
  EXPECT_EQ(r.FacettesFichier[1].Code1, 1);
  EXPECT_EQ(r.FacettesFichier[1].Indice3, 3);
  EXPECT_EQ(r.FacettesFichier[2].Code1, 0) << "letters read as 0";
  EXPECT_EQ(r.FacettesFichier[2].Indice1, 0);
  // The third line's codes 5, 3 and 1 resolve to indices 5, 3 and 1.
  EXPECT_EQ(r.FacettesFichier[3].Indice1, 5);
  EXPECT_EQ(r.FacettesFichier[3].Indice2, 3) << "the lower of two nodes coded 3";
}

TEST(FichierFacettes, LigneDeFermetureEtFichierIllisible) {
  TTriangleTest t;
  InstalleCommandesRelief(t.m);
  TDossierTemporaire dossier;
  const std::string chemin = dossier.Chemin() + "/facettes.dat";
  {
    std::ofstream f(chemin);
    // The second line, all zeros, closes the table, so only one facet is kept.
    f << "0000000001 0000000002 0000000003\r\n0000000000 0000000000 0000000000\r\n";
  }
  t.m.ServicesChargement.LitEtImplementeFacettes(chemin);
  EXPECT_EQ(t.m.Relief.NbFacettesFichier, 1);
  EXPECT_EQ(t.m.Relief.FacettesFichier[1].Indice2, 2);
  // A file that cannot be read shows one message and leaves the table read earlier in place.
  t.m.ServicesChargement.LitEtImplementeFacettes(dossier.Chemin() + "/absent.dat");
  EXPECT_EQ(t.plateforme.Textes(),
            std::vector<std::string>{"Impossible de lire le fichier : " + dossier.Chemin() + "/absent.dat"});
  EXPECT_EQ(t.m.Relief.NbFacettesFichier, 1) << "the table read before stays";
}

TEST(FichierFacettes, LuParLArticleCache) {
  TTriangleTest t;
  InstalleCommandesRelief(t.m);
  TDossierTemporaire dossier;
  const std::string chemin = dossier.Chemin() + "/facettes.dat";
  {
    std::ofstream f(chemin);
    f << "0000000003 0000000002 0000000001\r\n";
  }
  t.m.Demarrage.RepertoireFacettes = dossier.Chemin();
  // The file dialog will answer with this path.
  t.plateforme.reponsesFichier = {chemin};
  menLectFichFacettes_Click(t.m);
  ASSERT_EQ(t.m.Relief.NbFacettesFichier, 1);
  EXPECT_EQ(t.m.Relief.FacettesFichier[1].Indice1, 3);
}
