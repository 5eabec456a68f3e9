// The fast cleanings against the plain loops, on random graphs full of
// what the cleanings look for: shared codes with equal and differing
// fields, doubles both ways and in one mode, mode 0, loops, missing ends,
// both zeros as codes, stale end indices; under scripted answers with No
// and the switch questions.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "editing/nettoyage.h"
#include "nettoyage_reference.h"
#include "support/modele_test.h"

namespace {

using TCleaning = void (*)(TModele&);

// Wraps a seeded Mersenne Twister so that one seed always yields the same draws; Remplit and
// Reponses rely on this to build two identical models and answer queues from one seed.
struct TGenerateur {
  std::mt19937 g;
  explicit TGenerateur(unsigned graine) : g(graine) {}
  // Draws uniformly in [a, b] with both ends included, e.g. Entre(0, 10) can pick any of the
  // eleven codes.
  int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); }
  // True with the given percent: Entre(1, 100) <= 30 holds for 30 of the 100 possible draws.
  bool Chance(int pourcent) { return Entre(1, 100) <= pourcent; }
};

// Fills a model from the seed alone, so two calls with one seed give equal models. Nodes, arcs and
// arc-value records are read back by index from 1 and appended with push_back, so slot i holds the
// i-th item only if each vector already holds a slot 0 on entry. With indicesCoherents false, the
// arc ends and the value indices are random and may lie outside 1..n.
void Remplit(TModele& m, unsigned graine, bool indicesCoherents) {
  TGenerateur r(graine);
  // 0.0 and -0.0 compare equal yet differ in sign, so two nodes may share a code while a sign
  // check still tells them apart; 2.5 is the one code that is not whole.
  const double codes[] = {1, 2, 3, 4, 5, 6, 7, 8, 0.0, -0.0, 2.5};
  // Zero nodes is allowed, so the cleanings also run on an empty graph.
  const int n = r.Entre(0, 22);
  for (int i = 1; i <= n; ++i) {
    TNoeud x;
    // From the second node on, 30% of nodes copy an earlier one, which gives shared codes with
    // equal fields, or with a differing population half of the time.
    if (i > 1 && r.Chance(30)) {
      x = m.Noeuds[r.Entre(1, i - 1)];  // a double, equal in every field...
      if (r.Chance(50)) x.Population += r.Entre(1, 3);  // ...or not
    } else {
      x.Code = codes[r.Entre(0, 10)];
      x.Nom = TexteFixe("V" + std::to_string(r.Entre(1, 4)), 50);
      x.Population = r.Entre(0, 3);
      // Quarter steps from 0 to 2.25 are exact in float, so the equality checks on X stay exact.
      x.X = static_cast<float>(r.Entre(0, 9)) / 4;
      x.Y = static_cast<float>(r.Entre(0, 9));
      x.Z = 0;
    }
    // What stays in the slot when the nodes move.
    x.XEcran = static_cast<float>(i);
    x.YEcran = static_cast<float>(r.Entre(0, 500));
    x.ModeNoeud = static_cast<int16_t>(r.Entre(0, 9));
    x.Niveau = static_cast<int16_t>(i);
    m.Noeuds.push_back(x);
  }
  m.NbNoeuds = n;
  // One slot per node plus slot 0.
  m.OrdreNoeuds.resize(static_cast<std::size_t>(n) + 1);
  // Up to 40 arcs, possibly none.
  const int nbArcs = r.Entre(0, 40);
  for (int i = 1; i <= nbArcs; ++i) {
    TArc a;
    // 25% of arcs copy an earlier one: half are reversed and one in five gets a fresh mode, so
    // doubles come both ways and in the same or a differing mode.
    if (i > 1 && r.Chance(25)) {
      a = m.Arcs[r.Entre(1, i - 1)];
      if (r.Chance(50)) std::swap(a.dblCodeDe, a.dblCodeVers);
      if (r.Chance(20)) a.Mode = static_cast<int16_t>(r.Entre(0, 2));
    } else {
      // 50 and 51 are no node's code, so these arcs have a missing end; vers equal to de 15% of
      // the time makes a loop, and so does 0.0 at one end with -0.0 at the other, since the two
      // compare equal.
      const double de = r.Chance(8) ? 50 : codes[r.Entre(0, 10)];
      const double vers = r.Chance(15) ? de : (r.Chance(8) ? 51 : codes[r.Entre(0, 10)]);
      a.dblCodeDe = de;
      a.dblCodeVers = vers;
      a.Mode = static_cast<int16_t>(r.Entre(0, 2));
    }
    // Each arc gets fields drawn from i, so a compared field shows which original arc now stands
    // in a slot.
    a.Temps = static_cast<float>(i);
    a.HeureDepart = static_cast<int16_t>(r.Entre(0, 1439));
    a.NumeroLigne = i * 10;
    a.Capacite = r.Entre(0, 9);
    a.Jours = std::to_string(i);
    a.Retenu = static_cast<int16_t>(r.Entre(0, 1));
    a.NumeroMission = static_cast<int16_t>(i);
    a.Oriente = r.Chance(50);
    a.Vitesse = static_cast<float>(i) * 3;
    a.Texte1 = "t" + std::to_string(i);
    m.Arcs.push_back(a);
  }
  m.NbArcs = nbArcs;
  if (indicesCoherents) {
    // Coherent models get their end indices from ImplementeIndicesArcs; the others get stale ones,
    // IndiceDe from -1 and both up to n + 2, past the last node.
    ImplementeIndicesArcs(m);
  } else {
    for (int i = 1; i <= nbArcs; ++i) {
      m.Arcs[i].IndiceDe = static_cast<int16_t>(r.Entre(-1, n + 2));
      m.Arcs[i].IndiceVers = static_cast<int16_t>(r.Entre(0, n + 2));
    }
  }
  // Values on the nodes and on node pairs, pointing where the arcs do.
  TValeurs& v = m.Valeurs;
  // At most the first six arcs each give an arc-value record copying their codes and indices; odd
  // i go to ArcsVal1 and even i to ArcsVal2, e.g. four arcs give two records in each list.
  for (int i = 1; i <= nbArcs && i <= 6; ++i) {
    TArcValeur x;
    x.dblCodeDe = m.Arcs[i].dblCodeDe;
    x.IndiceDe = m.Arcs[i].IndiceDe;
    x.dblCodeVers = m.Arcs[i].dblCodeVers;
    x.IndiceVers = m.Arcs[i].IndiceVers;
    x.Valeur = i;
    (i % 2 ? v.ArcsVal1 : v.ArcsVal2).push_back(x);
  }
  // The counts are the list sizes minus one, which counts slot 0 as already present.
  v.NbArcsVal1 = static_cast<int32_t>(v.ArcsVal1.size()) - 1;
  v.NbArcsVal2 = static_cast<int32_t>(v.ArcsVal2.size()) - 1;
  v.ValeursNoeuds.assign(static_cast<std::size_t>(n) + 1, TNoeudValeur{});
  v.FacteursCercles.assign(static_cast<std::size_t>(n) + 1, 0.0f);
  for (int p = 1; p <= n; ++p) {
    // Coherent models point value p at node n + 1 - p, so with n = 3 the values point at nodes 3,
    // 2, 1; the others draw any index from 0 to n.
    v.ValeursNoeuds[p].Indice = static_cast<int16_t>(indicesCoherents ? n + 1 - p : r.Entre(0, n));
    // The code is read through that index, so it matches the node the record names.
    v.ValeursNoeuds[p].Code = m.Noeuds[v.ValeursNoeuds[p].Indice].Code;
    v.ValeursNoeuds[p].Valeur = static_cast<float>(p);
    v.FacteursCercles[p] = static_cast<float>(p) / 2;
  }
  // One model in five sets the flag that the reference SupprimeArcsDeconnectes uses to skip the
  // switch question and every per-arc question.
  m.SupprimeArcsSansDemander = r.Chance(20);
}

// Builds 400 scripted answers from a stream that differs from Remplit's because the seed is mixed;
// the share of Oui is itself drawn between 30 and 95 percent, so some runs answer mostly Non.
std::deque<TReponse> Reponses(unsigned graine) {
  TGenerateur r(graine * 7919u + 1);
  std::deque<TReponse> d;
  const int oui = r.Entre(30, 95);
  for (int k = 0; k < 400; ++k) d.push_back(r.Chance(oui) ? TReponse::Oui : TReponse::Non);
  return d;
}

// Treats two NaNs as the same value: a != a holds only for NaN, and == alone would report them as
// different.
bool MemeFlottant(float a, float b) { return a == b || (a != a && b != b); }

// Checks that two models hold the same nodes, arcs, value indices, node values and removal
// counters, skipping slot 0. The ASSERTs on counts return from this function before the loops
// could index past the shorter vector.
void CompareModeles(const TModele& a, const TModele& b, const std::string& cas) {
  ASSERT_EQ(a.NbNoeuds, b.NbNoeuds) << cas;
  ASSERT_EQ(a.Noeuds.size(), b.Noeuds.size()) << cas;
  for (std::size_t i = 1; i < a.Noeuds.size(); ++i) {
    const TNoeud &x = a.Noeuds[i], &y = b.Noeuds[i];
    // The signbit check is needed because 0.0 == -0.0: without it, keeping the node coded -0.0
    // instead of the one coded 0.0 would go unseen.
    EXPECT_TRUE(x.Nom == y.Nom && std::signbit(x.Code) == std::signbit(y.Code) && x.Code == y.Code &&
                x.Population == y.Population && x.X == y.X && x.Y == y.Y && x.Z == y.Z && x.XEcran == y.XEcran &&
                x.YEcran == y.YEcran && x.ModeNoeud == y.ModeNoeud && x.Niveau == y.Niveau)
        << cas << " node " << i;
  }
  ASSERT_EQ(a.NbArcs, b.NbArcs) << cas;
  ASSERT_EQ(a.Arcs.size(), b.Arcs.size()) << cas;
  for (std::size_t i = 1; i < a.Arcs.size(); ++i) {
    const TArc &x = a.Arcs[i], &y = b.Arcs[i];
    EXPECT_TRUE(x.dblCodeDe == y.dblCodeDe && x.dblCodeVers == y.dblCodeVers && x.Mode == y.Mode &&
                x.IndiceDe == y.IndiceDe && x.IndiceVers == y.IndiceVers && x.Temps == y.Temps &&
                x.HeureDepart == y.HeureDepart && x.NumeroLigne == y.NumeroLigne && x.Capacite == y.Capacite &&
                x.Jours == y.Jours && x.Retenu == y.Retenu && x.NumeroMission == y.NumeroMission &&
                x.Oriente == y.Oriente && x.Vitesse == y.Vitesse && x.Texte1 == y.Texte1)
        << cas << " arc " << i;
  }
  // Pointers to members let one loop walk both arc-value lists; only their indices are compared.
  for (auto l : {&TValeurs::ArcsVal1, &TValeurs::ArcsVal2})
    for (std::size_t i = 1; i < (a.Valeurs.*l).size(); ++i) {
      EXPECT_EQ((a.Valeurs.*l)[i].IndiceDe, (b.Valeurs.*l)[i].IndiceDe) << cas;
      EXPECT_EQ((a.Valeurs.*l)[i].IndiceVers, (b.Valeurs.*l)[i].IndiceVers) << cas;
    }
  for (std::size_t p = 1; p < a.Valeurs.ValeursNoeuds.size(); ++p) {
    EXPECT_EQ(a.Valeurs.ValeursNoeuds[p].Indice, b.Valeurs.ValeursNoeuds[p].Indice) << cas;
    EXPECT_TRUE(MemeFlottant(a.Valeurs.ValeursNoeuds[p].Valeur, b.Valeurs.ValeursNoeuds[p].Valeur)) << cas;
    EXPECT_EQ(a.Valeurs.FacteursCercles[p], b.Valeurs.FacteursCercles[p]) << cas;
  }
  const TEliminations &e = a.Eliminations, &f = b.Eliminations;
  EXPECT_EQ(e.NbNoeudsDoubles, f.NbNoeudsDoubles) << cas;
  EXPECT_EQ(e.NbNoeudsIsoles, f.NbNoeudsIsoles) << cas;
  EXPECT_EQ(e.NbBoucles, f.NbBoucles) << cas;
  EXPECT_EQ(e.NbArcsDeconnectes, f.NbArcsDeconnectes) << cas;
  EXPECT_EQ(e.NbArcsDoubles, f.NbArcsDoubles) << cas;
}

// Every arc end and every value record names a node that carries its code, or 0.
void VerifieIndices(const TModele& m, const std::string& cas) {
  // Index 0 stands for no node; any other index must lie in 1..NbNoeuds and hold a node with the
  // record's code, e.g. an arc from code 2 with IndiceDe 3 passes only if node 3 has code 2.
  auto nomme = [&](int32_t k, double code) {
    return k == 0 || (k >= 1 && k <= m.NbNoeuds && m.Noeuds[k].Code == code);
  };
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    EXPECT_TRUE(nomme(m.Arcs[i].IndiceDe, m.Arcs[i].dblCodeDe)) << cas << " arc " << i;
    EXPECT_TRUE(nomme(m.Arcs[i].IndiceVers, m.Arcs[i].dblCodeVers)) << cas << " arc " << i;
  }
  for (const auto* l : {&m.Valeurs.ArcsVal1, &m.Valeurs.ArcsVal2})
    for (std::size_t i = 1; i < l->size(); ++i) {
      EXPECT_TRUE(nomme((*l)[i].IndiceDe, (*l)[i].dblCodeDe)) << cas;
      EXPECT_TRUE(nomme((*l)[i].IndiceVers, (*l)[i].dblCodeVers)) << cas;
    }
  for (std::size_t p = 1; p < m.Valeurs.ValeursNoeuds.size(); ++p) {
    const TNoeudValeur& v = m.Valeurs.ValeursNoeuds[p];
    EXPECT_TRUE(nomme(v.Indice, v.Code)) << cas << " value " << p;
    // A node-value record cut loose from its node must also have its value zeroed.
    if (v.Indice == 0) {
      EXPECT_EQ(v.Valeur, 0) << cas;
    }
  }
}

// Each list of cleanings is run in order on its own model.
struct TCouple {
  const char* nom;
  std::vector<TCleaning> rapide, plain;
};

TEST(NettoyageRapide, LaisseCeQueLaissentLesBouclesSimples) {
  const TCouple couples[] = {
      {"doubles", {ElimineNoeudsDoubles}, {reference::ElimineNoeudsDoubles}},
      {"isolés", {ElimineNoeudsIsoles}, {reference::ElimineNoeudsIsoles}},
      {"boucles", {ElimineBoucles}, {reference::ElimineBoucles}},
      {"déconnectés", {SupprimeArcsDeconnectes}, {reference::SupprimeArcsDeconnectes}},
      {"arcs doubles", {ElimineArcsDoubles}, {reference::ElimineArcsDoubles}},
      {"les cinq",
       {ElimineNoeudsDoubles, ElimineNoeudsIsoles, ElimineBoucles, SupprimeArcsDeconnectes, ElimineArcsDoubles},
       {reference::ElimineNoeudsDoubles, reference::ElimineNoeudsIsoles, reference::ElimineBoucles,
        reference::SupprimeArcsDeconnectes, reference::ElimineArcsDoubles}},
  };
  // 300 seeds times six couples; every third seed uses stale indices.
  for (unsigned graine = 1; graine <= 300; ++graine) {
    for (const TCouple& c : couples) {
      const bool coherents = graine % 3 != 0;
      const std::string cas = std::string(c.nom) + " graine " + std::to_string(graine);
      // Two models filled from the same seed start out equal, so any difference afterwards comes
      // from the cleanings.
      TModeleTest a, b;
      Remplit(a.m, graine, coherents);
      Remplit(b.m, graine, coherents);
      // Clearing first means only the messages the cleanings show are compared.
      a.plateforme.messages.clear();
      b.plateforme.messages.clear();
      // Both sides draw from the same answer queue, so as long as they ask the same questions in
      // the same order they get the same answers; the message comparison below checks that order.
      a.plateforme.reponsesMsgBox = b.plateforme.reponsesMsgBox = Reponses(graine);
      const auto version = a.m.VersionGraphe;
      // Nodes plus arcs before cleaning: if this total changes, the graph version must have gone
      // up.
      const int32_t nbAvant = a.m.NbNoeuds + a.m.NbArcs;
      for (TCleaning f : c.rapide) f(a.m);
      for (TCleaning f : c.plain) f(b.m);
      CompareModeles(a.m, b.m, cas);
      ASSERT_EQ(a.plateforme.messages.size(), b.plateforme.messages.size()) << cas;
      for (std::size_t k = 0; k < a.plateforme.messages.size(); ++k) {
        EXPECT_EQ(a.plateforme.messages[k].texte, b.plateforme.messages[k].texte) << cas << " message " << k;
        EXPECT_EQ(a.plateforme.messages[k].titre, b.plateforme.messages[k].titre) << cas;
        EXPECT_EQ(a.plateforme.messages[k].boutons, b.plateforme.messages[k].boutons) << cas;
        EXPECT_EQ(a.plateforme.messages[k].icone, b.plateforme.messages[k].icone) << cas;
      }
      if (a.m.NbNoeuds + a.m.NbArcs != nbAvant) {
        EXPECT_GT(a.m.VersionGraphe, version) << cas;
      }
      // Stale input gives no named indices to start from, so the index checks run only on coherent
      // models.
      if (coherents) VerifieIndices(a.m, cas);
      // Stops at the first failing case, so one bad seed does not flood the output with the
      // remaining runs.
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
