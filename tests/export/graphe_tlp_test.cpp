// The graph as TLP text: the exact text of a small graph, the blocks a
// timetabled graph adds, the number forms, the string escapes, the arcs left
// out, and two independent readers (the grammar reader of these tests, and
// Tulip's own importer where Debian's module can be imported).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "export/graphe_tlp.h"
#include "export/lecteur_tlp.h"
#include "support/dossier_temporaire.h"
#include "support/graphe_test.h"
#include "support/locale_numerique.h"
#include "platform/texte.h"

namespace {

//   1 "Besançon" (600.5, 2400, 0) --AutoRoute, one-way--> 2 "Lyon" (.5, -.25, 1.5)
//   2 --TGV, flow 250--> 1
struct TGrapheTLPTest : TGrapheTest {
  TDossierTemporaire dossier;
  // Two nodes from TGrapheTest(2). The names are padded to 50 characters by TexteFixe, yet the
  // expected text shows them without trailing blanks, so the writer trims them.
  TGrapheTLPTest() : TGrapheTest(2) {
    TNoeud& a = m.Noeuds[1];
    a.Nom = TexteFixe("Besançon", 50);
    a.Code = 42, a.X = 600.5f, a.Y = 2400, a.Z = 0;
    TNoeud& b = m.Noeuds[2];
    b.Nom = TexteFixe("Lyon", 50);
    b.Code = 7, b.X = 0.5f, b.Y = -0.25f, b.Z = 1.5f;
    // The third argument of Arc comes out as the edge's transportMode (6 here, 3 for arc 2).
    // Oriente is set only on arc 1, so the directed block lists edge 1 alone.
    Arc(1, 2, 6);
    m.Arcs[1].Longueur = 12.5f, m.Arcs[1].Temps = 7.25f, m.Arcs[1].Oriente = true;
    Arc(2, 1, 3);
    // Arc 1 has no NumeroLigne, so maxFlow writes it as "0"; arc 2's 250 is its maxFlow.
    m.Arcs[2].Longueur = 100, m.Arcs[2].Temps = 30, m.Arcs[2].NumeroLigne = 250;
  }
  // EXPECT_TRUE and not ASSERT_TRUE, because gtest's ASSERT macros only work in functions
  // returning void; a failed write is recorded and the file is still read back.
  std::string Ecrit() {
    EXPECT_TRUE(EcritGrapheTLP(m, dossier / "g000.tlp"));
    return dossier.Lit("g000.tlp");
  }
};

// Every line, the last included, ends with CR LF, the line ending the expected texts are compared
// with.
std::string Lignes(std::initializer_list<const char*> l) {
  std::string s;
  for (const char* x : l) s += std::string(x) + "\r\n";
  return s;
}

TEST(GrapheTLP, TexteDUnGrapheSansHoraires) {
  // Under the French locale the decimals in the expected text still use a point (600.5, 12.5,
  // 7.25), so the number form does not follow the locale.
  TLocaleNumerique fr(kLocaleFrancaise);
  TGrapheTLPTest t;
  // Layout coordinates drop the leading zero (.5, -.25) while the other numbers keep it. Layout
  // node lines end with a blank before ')', label lines do not. Only edges that differ from the
  // false default appear in the directed block.
  EXPECT_EQ(t.Ecrit(), Lignes({";(nodes <node_id> <node_id> ...)",
                               "(nodes  1  2 )",
                               "",
                               ";(edge <edge_id> <source_id> <target_id>)",
                               "(edge  1  1  2)",
                               "(edge  2  2  1)",
                               "",
                               "(property  0 string \"viewLabel\"",
                               "(default \"\" \"\" )",
                               "(node 1 \"Besançon\")",
                               "(node 2 \"Lyon\")",
                               ")",
                               "(property  0 double \"idCodeVyrZek\"",
                               "(default \"0\" \"0\" )",
                               "(node 1 \"42\")",
                               "(node 2 \"7\")",
                               ")",
                               "(property  0 layout \"viewLayout\"",
                               "(default \"(0,0,0)\" \"()\" )",
                               "(node 1 \"(600.5, 2400, 0)\" )",
                               "(node 2 \"(.5, -.25, 1.5)\" )",
                               ")",
                               "(property  0 double \"transportMode\"",
                               "(default \"0\" \"0\" )",
                               "(edge 1 \"6\" )",
                               "(edge 2 \"3\" )",
                               ")",
                               "(property  0 double \"lengthKm\"",
                               "(default \"0\" \"0\" )",
                               "(edge 1 \"12.5\" )",
                               "(edge 2 \"100\" )",
                               ")",
                               ";duration in minutes",
                               "(property  0 double \"duration\"",
                               "(default \"0\" \"0\" )",
                               "(edge 1 \"7.25\" )",
                               "(edge 2 \"30\" )",
                               ")",
                               "(property  0 double \"maxFlow\"",
                               "(default \"0\" \"0\" )",
                               "(edge 1 \"0\" )",
                               "(edge 2 \"250\" )",
                               ")",
                               "(property  0 bool \"directed\"",
                               "(default \"false\" \"false\" )",
                               "(edge 1 \"true\" )",
                               ")"}));
}

TEST(GrapheTLP, HorairesSeulementLesArcsHoraires) {
  TGrapheTLPTest t;
  // With HorairesPresents, the four timetable blocks go between duration and directed; the
  // expected order has no maxFlow.
  t.m.HorairesPresents = true;
  // Arc 2 keeps a departure of 0, and "0" still appears in departureTime, so a zero time is
  // written. Arc 1 appears in none of the timetable blocks.
  t.m.Arcs[2].HeureDepart = 0, t.m.Arcs[2].HeureArrivee = 30, t.m.Arcs[2].NumeroLigne = 0;
  t.Arc(1, 2, 3, 480, 510);
  t.m.Arcs[3].NumeroLigne = 1234;
  // The file is parsed by the independent grammar reader; ordre keeps the block names in file
  // order, so the assertion also checks that order.
  const TGrapheTLP g = TLecteurTLP(t.Ecrit()).Lit();
  EXPECT_EQ(g.ordre, (std::vector<std::string>{"viewLabel", "idCodeVyrZek", "viewLayout", "transportMode", "lengthKm",
                                               "duration", "departureTime", "arrivalTime", "timeTable",
                                               "idVehicleJourney", "directed"}))
      << "no flow on the arc without timetable: no maxFlow";
  const std::map<int, std::string> depart{{2, "0"}, {3, "480"}}, arrivee{{2, "30"}, {3, "510"}};
  EXPECT_EQ(g.proprietes.at("departureTime").aretes, depart);
  EXPECT_EQ(g.proprietes.at("arrivalTime").aretes, arrivee);
  EXPECT_EQ(g.proprietes.at("timeTable").aretes, (std::map<int, std::string>{{2, "true"}, {3, "true"}}));
  EXPECT_EQ(g.proprietes.at("idVehicleJourney").aretes, (std::map<int, std::string>{{2, "0"}, {3, "1234"}}));
}

TEST(GrapheTLP, SansNoeud) {
  // A TGrapheTest built with no count; the header gives "(nodes )" with no edge lines after it.
  TGrapheTest t;
  TDossierTemporaire d;
  ASSERT_TRUE(EcritGrapheTLP(t.m, d / "g000.tlp"));
  const std::string s = d.Lit("g000.tlp");
  EXPECT_EQ(s.substr(0, s.find("(property")),
            Lignes({";(nodes <node_id> <node_id> ...)", "(nodes )", "", ";(edge <edge_id> <source_id> <target_id>)", ""}));
  // Each property block is still written, holding only its default line.
  EXPECT_NE(s.find(Lignes({"(property  0 string \"viewLabel\"", "(default \"\" \"\" )", ")"})), std::string::npos);
}

TEST(GrapheTLP, GuillemetsEtBarresObliquesEchappes) {
  TGrapheTLPTest t;
  // A label holding both characters the format escapes: the written line must show \" and \\, and
  // the reader must undo both.
  t.m.Noeuds[2].Nom = TexteFixe("Gare \"Centrale\" \\ Nord", 50);
  const std::string s = t.Ecrit();
  EXPECT_NE(s.find("(node 2 \"Gare \\\"Centrale\\\" \\\\ Nord\")\r\n"), std::string::npos);
  const TGrapheTLP g = TLecteurTLP(s).Lit();
  EXPECT_EQ(g.proprietes.at("viewLabel").noeuds.at(2), "Gare \"Centrale\" \\ Nord");
}

TEST(GrapheTLP, ArcDeconnecteLaisseDeCote) {
  TGrapheTLPTest t;
  // Arc 3 points to a missing node and is left out. The ids are not renumbered, so arc 4 keeps id
  // 4 and id 3 leaves a gap in every block.
  t.Arc(2, 9, 6);  // node 9 does not exist
  t.Arc(1, 2, 7);
  const TGrapheTLP g = TLecteurTLP(t.Ecrit()).Lit();
  EXPECT_EQ(g.aretes, (std::map<int, std::pair<int, int>>{{1, {1, 2}}, {2, {2, 1}}, {4, {1, 2}}}));
  for (const auto& [nom, p] : g.proprietes) EXPECT_EQ(p.aretes.count(3), 0u) << nom;
  // The count of arcs left out is shown in panel 5 of the test platform.
  EXPECT_EQ(t.plateforme.panneaux[5], "Arcs déconnectés non écrits : 1");
}

TEST(GrapheTLP, FichierImpossibleSignaleSansEditeur) {
  TGrapheTLPTest t;
  // The working folder does not exist, so the menu command cannot write g000.tlp.
  t.m.RepertoireTravail = t.dossier / "absent";
  t.m.Options.EditeurTexteExterne = "mousepad";
  menEditGrapheTLP_Click(t.m);
  ASSERT_EQ(t.plateforme.messages.size(), 1u);
  // One message names the full path and the reason. No launch follows, and the hourglass depth
  // returns to 0 after the failure.
  EXPECT_EQ(t.plateforme.messages[0].texte, "Impossible d'écrire le fichier de résultats : " + t.dossier /
                                                "absent/g000.tlp" + "\rLe dossier n'existe pas.");
  EXPECT_TRUE(t.plateforme.lancements.empty());
  EXPECT_EQ(t.plateforme.profondeurSablier, 0);
}

TEST(GrapheTLP, MenuEcritGZeroEtOuvreLEditeur) {
  TGrapheTLPTest t;
  // The menu writes g000.tlp in RepertoireTravail and hands its path to the external editor as the
  // last argument, after setting the hourglass exactly once.
  t.m.RepertoireTravail = t.dossier.Chemin();
  t.m.Options.EditeurTexteExterne = "mousepad";
  menEditGrapheTLP_Click(t.m);
  EXPECT_NE(t.dossier.Lit("g000.tlp").find("(nodes  1  2 )"), std::string::npos);
  ASSERT_EQ(t.plateforme.lancements.size(), 1u);
  ASSERT_FALSE(t.plateforme.lancements[0].arguments.empty());
  EXPECT_EQ(t.plateforme.lancements[0].arguments.back(), t.dossier / "g000.tlp");
  EXPECT_EQ(t.plateforme.sabliersPoses, 1);
}

// The grammar reader rebuilds the whole graph from the text.
TEST(GrapheTLP, LecteurIndependantReconstruitLeGraphe) {
  TGrapheTLPTest t;
  // A loop from node 1 to itself with mode 74 becomes arc 3, so the edges checked include a source
  // equal to its target.
  t.Arc(1, 1, 74);
  const TGrapheTLP g = TLecteurTLP(t.Ecrit()).Lit();
  EXPECT_EQ(g.noeuds, (std::vector<int>{1, 2}));
  for (int i = 1; i <= t.m.NbArcs; ++i)
    EXPECT_EQ(g.aretes.at(i), (std::pair<int, int>(t.m.Arcs[i].IndiceDe, t.m.Arcs[i].IndiceVers)));
  const auto& p = g.proprietes;
  for (int i = 1; i <= 2; ++i) {
    // The names are padded, hence SansBlancs. Codes go through stod because idCodeVyrZek is a
    // double property.
    EXPECT_EQ(p.at("viewLabel").noeuds.at(i), SansBlancs(t.m.Noeuds[i].Nom));
    EXPECT_EQ(std::stod(p.at("idCodeVyrZek").noeuds.at(i)), t.m.Noeuds[i].Code);
  }
  EXPECT_EQ(p.at("viewLayout").noeuds.at(2), "(.5, -.25, 1.5)");
  EXPECT_EQ(p.at("transportMode").aretes.at(3), "74");
  EXPECT_EQ(p.at("directed").aretes, (std::map<int, std::string>{{1, "true"}}));
  EXPECT_EQ(p.at("viewLabel").defautNoeud, "");
  EXPECT_EQ(p.at("viewLayout").defautArete, "()");
}

// Tulip's own importer, through Debian's Python module.
TEST(GrapheTLP, TulipLitLeFichier) {
  // The test is skipped rather than failed when the system Python cannot import Tulip's module.
  if (std::system("/usr/bin/python3 -c 'from tulip import tlp' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "Tulip's Python module is not installed for /usr/bin/python3";
  TGrapheTLPTest t;
  // The label mixes quotes, a backslash and non-ASCII letters, so Tulip's own importer must undo
  // the escapes on UTF-8 text.
  t.m.Noeuds[2].Nom = TexteFixe("Gare \"Été\" \\ Nord", 50);
  t.Ecrit();
  const std::string script = t.dossier.Ecrit("lit.py", R"(import sys
from tulip import tlp
p = tlp.getDefaultPluginParameters("TLP Import")
p["file::filename"] = sys.argv[1]
g = tlp.importGraph("TLP Import", p)
print("NOEUDS", g.numberOfNodes(), "ARCS", g.numberOfEdges())
for n in g.getNodes():
    print(repr(g["viewLabel"][n]), "%g" % g["idCodeVyrZek"][n], g["viewLayout"][n])
for e in g.getEdges():
    print(g.source(e).id, g.target(e).id, g["transportMode"][e], g["lengthKm"][e], g["duration"][e],
          g["maxFlow"][e], g["directed"][e])
)");
  // PYTHONIOENCODING makes Python print the accents as UTF-8; stderr is discarded, so an import
  // failure shows only as output that does not match.
  const std::string commande =
      "PYTHONIOENCODING=utf-8 /usr/bin/python3 '" + script + "' '" + t.dossier / "g000.tlp" + "' 2>/dev/null";
  std::FILE* p = ::popen(commande.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string sortie;
  char tampon[4096];
  size_t n;
  while ((n = std::fread(tampon, 1, sizeof tampon, p)) > 0) sortie.append(tampon, n);
  ::pclose(p);
  // Tulip numbers nodes from 0, so arc 1 reads as "0 1". Python prints doubles as 6.0, and prints
  // repr with the backslash doubled. Edge 2's directed is False, taken from the block's default.
  EXPECT_EQ(sortie,
            "NOEUDS 2 ARCS 2\n"
            "'Besançon' 42 (600.5,2400,0)\n"
            "'Gare \"Été\" \\\\ Nord' 7 (0.5,-0.25,1.5)\n"
            "0 1 6.0 12.5 7.25 0.0 True\n"
            "1 0 3.0 100.0 30.0 250.0 False\n");
}

}  // namespace
