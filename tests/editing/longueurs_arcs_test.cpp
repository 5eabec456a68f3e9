/*
 * Tests TesteLongueursArcs and ExtremitesArc. TesteLongueursArcs compares each arc's file length
 * with the straight line between its end nodes, asks through the test platform about lengths that
 * are far off, and handles arcs whose end nodes are missing. ExtremitesArc finds an arc's end
 * nodes through a code index. Each case builds a fresh three-node graph, adds mode-7 arcs, runs
 * the check, then reads what the fake platform recorded: messages, prompts, input defaults and
 * progress-bar states. Replies are queued in reponsesMsgBox and reponsesInputBox before the call,
 * so the queue must follow the order in which the code asks.
 */
#include "editing/longueurs_arcs.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/texte.h"
#include "support/graphe_test.h"
#include "thematic/index_codes.h"

namespace {

// World coordinates, km:
//
//   1 (0,0) ------ 2 (10,0)        3 (0,0), at the same place as 1
//
// Every arc is a "Route 70 VI" arc (code 7).
struct TLongueursTest : TGrapheTest {
  // Only nodes 1 and 2 get names, and only node 2 is moved (to x = 10). Node 3 stays at the origin
  // with node 1, so an arc from 1 to 3 has a straight line of 0 km.
  TLongueursTest() : TGrapheTest(3) {
    m.Noeuds[1].Nom = "Alpha";
    m.Noeuds[2].Nom = "Beta";
    m.Noeuds[2].X = 10;
  }
  // The file length is set after Arc creates the mode-7 arc, so each case picks the length that is
  // compared against the 10 km straight line from node 1 to node 2.
  int32_t ArcDeLongueur(double de, double vers, float longueur) {
    const int32_t k = Arc(de, vers, 7);
    m.Arcs[k].Longueur = longueur;
    return k;
  }
};

// Rebuilds the exact question text for the arc from Alpha to Beta: the blank-padded names, a
// straight line of 10, the file length as StrSimple prints it, the arc's index and the deviation
// line. Any change to the checker's wording or padding must be mirrored here.
std::string Question(const char* ecart, const char* fichier, int indice) {
  return "De Alpha" + std::string(15, ' ') + "\rà   Beta" + std::string(16, ' ') +
         "\r en Route 70 VI\rLongueur à vol d'oiseau  :  10\rLongueur dans le fichier  : " + fichier +
         "\r indice  : " + std::to_string(indice) + "\r\r" + ecart + "\r       Etes-vous d'accord ?\r";
}

// The index is the file length over the straight line, times 100: 16 km gives 160 and passes,
// while 16.5 km gives 165, is 6.5 km off, and is flagged with "+ 65 %". At 8 km the index of 80 is
// let through because the gap is only 2 km. At 3 km the index is 30 and the gap 7 km, so it is
// flagged with "- 70 %". A length of 0 is taken as index 100 and never flagged.
TEST(TesteLongueursArcs, ArcsSignalesEtArcsAdmis) {
  const struct {
    float longueur;
    const char* question;  // nullptr: the arc passes
    const char* raison;
  } cas[] = {
      {16, nullptr, "index 160 passes"},
      {16.5f, "       Longueur fichier trop grande (+ 65 %)", "index 165, 6.5 km off"},
      {8, nullptr, "index 80 but only 2 km off"},
      {3, "       Longueur fichier trop petite (- 70 %)", "index 30, 7 km off"},
      {0, nullptr, "a length of 0 has index 100"},
  };
  for (const auto& c : cas) {
    // A new fixture for each case, so messages and arcs from an earlier case cannot be counted
    // again.
    TLongueursTest t;
    t.ArcDeLongueur(1, 2, c.longueur);
    TesteLongueursArcs(t.m);
    if (!c.question) {
      EXPECT_TRUE(t.plateforme.messages.empty()) << c.raison;
      continue;
    }
    ASSERT_EQ(t.plateforme.messages.size(), 1u) << c.raison;
    // The expected text uses StrSimple on the same float, so 16.5 is formatted exactly as the
    // checker formats it.
    const std::string fichier = StrSimple(c.longueur);
    EXPECT_EQ(t.plateforme.messages[0].texte, Question(c.question, fichier.c_str(), 1)) << c.raison;
    EXPECT_EQ(t.plateforme.messages[0].boutons, TBoutons::OuiNonAnnuler);
    // No reply is queued, and the length is still the original one: the default answer behaves as
    // Yes and keeps the arc.
    EXPECT_FLOAT_EQ(t.m.Arcs[1].Longueur, c.longueur) << "Yes keeps the arc: " << c.raison;
  }
}

// Nodes 1 and 3 coincide, so no percentage can be computed and the message has no "(+ .. %)" part.
// The 5 km arc passes and the 6 km arc is flagged. The question shows index 2, the position of
// that second arc.
TEST(TesteLongueursArcs, DeuxExtremitesAuMemeEndroit) {
  TLongueursTest t;
  t.ArcDeLongueur(1, 3, 5);
  t.ArcDeLongueur(1, 3, 6);
  TesteLongueursArcs(t.m);
  ASSERT_EQ(t.plateforme.messages.size(), 1u) << "5 km passes, 6 km does not";
  EXPECT_NE(t.plateforme.messages[0].texte.find(" indice  : 2\r\r       Longueur fichier trop grande\r"),
            std::string::npos)
      << t.plateforme.messages[0].texte;
}

// Answering No opens an input box whose default is the straight line, " 10". The number at the
// start of the answer becomes the new length. An empty answer, Cancel (nullopt) or an answer with
// no leading number leaves 30.
TEST(TesteLongueursArcs, NouvelleLongueur) {
  const struct {
    std::optional<std::string> reponse;
    float longueur;
    const char* raison;
  } cas[] = {
      {" 10", 10, "the default: the straight line"},
      {"12.5 km", 12.5f, "the number at the start"},
      {"", 30, "an empty answer leaves the length"},
      {std::nullopt, 30, "so does Cancel"},
      {"km", 30, "and an answer without a number"},
  };
  for (const auto& c : cas) {
    TLongueursTest t;
    t.ArcDeLongueur(1, 2, 30);
    // A duration of 44 is set so the case can check that changing the length does not recompute
    // Temps.
    t.m.Arcs[1].Temps = 44;
    t.plateforme.reponsesMsgBox = {TReponse::Non};
    t.plateforme.reponsesInputBox = {c.reponse};
    TesteLongueursArcs(t.m);
    ASSERT_EQ(t.plateforme.invites.size(), 1u);
    EXPECT_EQ(t.plateforme.invites[0],
              "Ancienne Longueur     :  30\rEntrez la modification (Longueur à vol d'oiseau par défaut)  :");
    EXPECT_EQ(t.plateforme.defautsInputBox[0], " 10");
    EXPECT_FLOAT_EQ(t.m.Arcs[1].Longueur, c.longueur) << c.raison;
    EXPECT_FLOAT_EQ(t.m.Arcs[1].Temps, 44) << "only the length changes";
  }
}

// Both arcs, 40 and 50 km against 10 km, would be flagged. Cancel on the first one stops the loop,
// so only one message is shown.
TEST(TesteLongueursArcs, AnnulerArreteLeTest) {
  TLongueursTest t;
  t.ArcDeLongueur(1, 2, 40);
  t.ArcDeLongueur(1, 2, 50);
  t.plateforme.reponsesMsgBox = {TReponse::Annuler};
  TesteLongueursArcs(t.m);
  EXPECT_EQ(t.plateforme.messages.size(), 1u) << "the second arc is not examined";
  EXPECT_FLOAT_EQ(t.m.Arcs[1].Longueur, 40);
  // The last recorded progress-bar state has first == false, meaning the bar is hidden even when
  // the run is cut short.
  EXPECT_FALSE(t.plateforme.barre.back().first) << "the progress bar hidden";
}

// Arc 2 names node code 99, which is not in the graph. The message gives the arc's index, its two
// codes and its mode name. Yes removes the arc, leaving 2 arcs; No keeps all 3. Later length
// messages are not checked, hence the >= 1.
TEST(TesteLongueursArcs, ExtremiteManquante) {
  for (const TReponse reponse : {TReponse::Oui, TReponse::Non}) {
    TLongueursTest t;
    t.ArcDeLongueur(1, 2, 10);
    t.ArcDeLongueur(1, 99, 10);
    t.ArcDeLongueur(2, 1, 11);
    t.plateforme.reponsesMsgBox = {reponse};
    TesteLongueursArcs(t.m);
    ASSERT_GE(t.plateforme.messages.size(), 1u);
    EXPECT_EQ(t.plateforme.messages[0].texte, "Elimination de l'arc déconnecté : 2\r1\r99\ren mode Route 70 VI");
    EXPECT_EQ(t.plateforme.messages[0].boutons, TBoutons::OuiNon);
    EXPECT_EQ(t.m.NbArcs, reponse == TReponse::Oui ? 2 : 3);
  }
}

// Several arcs without their nodes (files of two networks): one question
// for all of them, one report of the removal, then the lengths as usual.
TEST(TesteLongueursArcs, PlusieursExtremitesManquantesUneSeuleQuestion) {
  // Three of the four arcs have an end coded 98 or 99. With MessageElimination set, one question
  // covers all three arcs. It lists each missing code once, in ascending order, although each code
  // appears twice.
  for (const TReponse reponse : {TReponse::Oui, TReponse::Non}) {
    TLongueursTest t;
    t.ArcDeLongueur(1, 98, 10);
    t.ArcDeLongueur(1, 2, 10);
    t.ArcDeLongueur(99, 2, 10);
    t.ArcDeLongueur(98, 99, 10);
    t.m.Affichage.MessageElimination = true;  // as at start-up
    t.plateforme.reponsesMsgBox = {reponse};
    TesteLongueursArcs(t.m);
    std::vector<std::string> attendus{
        "Arcs déconnectés : 3 arcs sur 4 ont une extrémité qui n'est pas un noeud du graphe.\n\n"
        "Codes absents : 98, 99\n\nVoulez-vous les éliminer ?"};
    if (reponse == TReponse::Oui) attendus.push_back(" 3 arcs ont été éliminés.\rDernier numéro de ligne :  4");
    EXPECT_EQ(t.plateforme.Textes(), attendus);
    EXPECT_EQ(t.plateforme.messages[0].boutons, TBoutons::OuiNon);
    EXPECT_EQ(t.m.NbArcs, reponse == TReponse::Oui ? 1 : 4);
    // After removal, the surviving 1 -> 2 arc is moved to index 1. When the arcs are kept it stays
    // at index 2.
    EXPECT_EQ(t.m.Arcs[reponse == TReponse::Oui ? 1 : 2].dblCodeVers, 2) << "the arc between nodes stays";
  }
}

// The indexed look-up ends where the scan of the nodes from node 1 ends.
TEST(TesteLongueursArcs, ExtremitesCommeLeBalayage) {
  // A fixed seed makes the 300 trials repeatable. There are up to 12 nodes with codes 0 to 5, so
  // duplicate codes are common. The arc's end codes are drawn from 0 to 6, so an end is sometimes
  // absent.
  std::mt19937 alea(7);
  for (int essai = 0; essai < 300; ++essai) {
    // Slot 0 holds a placeholder because nodes are numbered from 1.
    std::vector<TNoeud> noeuds(1);
    const int n = 1 + static_cast<int>(alea() % 12);
    for (int j = 1; j <= n; ++j) {
      TNoeud x;
      x.Code = static_cast<double>(alea() % 6);
      noeuds.push_back(x);
    }
    const double de = alea() % 7, vers = alea() % 7;
    TExtremitesArc attendu;
    // The reference scan overwrites an end each time it meets a matching code and stops once both
    // ends are found. With duplicate codes, the expected index is therefore the last match seen
    // before that point, not simply the first or last match, and the indexed look-up must agree
    // exactly.
    for (int j = 1; j <= n; ++j) {
      if (noeuds[j].Code == de) attendu.de = j, attendu.deTrouve = true;
      if (noeuds[j].Code == vers) attendu.vers = j, attendu.versTrouve = true;
      if (attendu.deTrouve && attendu.versTrouve) break;
    }
    // The index is built over the same n nodes the scan walks.
    const TExtremitesArc e = ExtremitesArc(TIndexCodes(noeuds, n), de, vers);
    ASSERT_EQ(e.deTrouve, attendu.deTrouve);
    ASSERT_EQ(e.versTrouve, attendu.versTrouve);
    ASSERT_EQ(e.de, attendu.de) << essai;
    ASSERT_EQ(e.vers, attendu.vers) << essai;
  }
}

}  // namespace
