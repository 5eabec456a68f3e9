// The fast forms the command uses against the plain scans, bit for bit, on
// random graphs with shared node codes, loops, parallel arcs, codes no node
// or no mode carries, unselected and one-way modes and every timetable kind.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "indicators/connexion.h"
#include "indicators/contiguite.h"
#include "indicators/degres.h"
#include "indicators/nodalite.h"
#include "indicators/reseau_nodal.h"
#include "model/modes_noeuds.h"

namespace {

// Each arc draws its mode uniformly from these seven values; 999 is also one of the modes queried
// for nodality below.
const int16_t kModes[] = {kTGV220, kTGV120, kAutoroute, kRoute, kRue, 811, 999};
const char* const kTypesHoraires[] = {"Base", "JoursEtHeures", "Missions"};

// The generator is seeded, so a failing seed number in a message rebuilds the same graph.
struct TGrapheAleatoire : TReseauNodal {
  explicit TGrapheAleatoire(unsigned graine) : TReseauNodal(0) {
    std::mt19937 g(graine);
    // From 5 to 29 nodes.
    const int n = 5 + static_cast<int>(g() % 25);
    // Fewer codes than nodes: some codes are carried twice or more.
    const int nbCodes = n - static_cast<int>(g() % 4);
    for (int i = 1; i <= n; ++i) {
      TNoeud noeud;
      // Codes fall in 1..nbCodes; for example n = 10 with g() % 4 = 3 gives nbCodes = 7, so at
      // least three nodes share a code.
      noeud.Code = 1 + g() % nbCodes;
      m.Noeuds.push_back(noeud);
    }
    m.NbNoeuds = n;
    // From 0 to 4n - 1 arcs, so an empty arc list is possible.
    const int nbArcs = static_cast<int>(g() % (4 * n));
    std::uniform_real_distribution<float> km(0, 40);
    for (int a = 0; a < nbArcs; ++a) {
      // Code nbCodes + 1 is carried by no node.
      const double de = 1 + g() % (nbCodes + 1);
      // One arc in six is forced to be a loop; the independent draw can also give one.
      const double vers = g() % 6 == 0 ? de : 1 + g() % (nbCodes + 1);
      const int32_t k = Arc(de, vers, kModes[g() % std::size(kModes)]);
      TArc& arc = m.Arcs[k];
      // Halves test the rounding; other lengths the sums.
      arc.Longueur = g() % 3 == 0 ? static_cast<float>(g() % 20) + 0.5f : km(g);
      arc.Temps = km(g);
      // Both ends point at the lowest-index node carrying the code, or 0 for the code no node
      // carries.
      arc.IndiceDe = Premier(de);
      arc.IndiceVers = Premier(vers);
      if (g() % 5 == 0) {  // a parallel arc
        const int32_t p = Arc(de, vers, arc.Mode);
        // The copy takes every field of arc k, mode and lengths included, so the two arcs differ
        // only in position.
        m.Arcs[p] = m.Arcs[k];
      }
    }
    // With one mode unselected, the fast and plain forms must agree on leaving it out.
    Selectionne(kAutoroute, false);
    m.AnalyseReseau.TypeHoraires = kTypesHoraires[g() % 3];
    EtablitListeModesGraphe(m);
  }
  // Linear scan returning the lowest index with a matching code, or 0; with shared codes the later
  // carriers are never returned.
  int16_t Premier(double code) const {
    for (int32_t i = 1; i <= m.NbNoeuds; ++i)
      if (m.Noeuds[i].Code == code) return static_cast<int16_t>(i);
    return 0;
  }
};

// Byte comparison, unlike ==, tells 0.0 from -0.0 and treats identical NaNs as equal.
bool MemesBits(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// The fast form runs first and its output is copied. The plain form then overwrites the same
// ValeursIndicateur vector, so the check cannot pass on values left over from an earlier run.
template <class FRapide, class FSimple>
void Compare(TGrapheAleatoire& r, FRapide rapide, FSimple simple, const std::string& quoi) {
  rapide();
  const std::vector<double> attendu = r.m.CalculChemins.ValeursIndicateur;
  simple();
  EXPECT_TRUE(MemesBits(r.m.CalculChemins.ValeursIndicateur, attendu)) << quoi;
}

TEST(FormesRapides, MemesValeursQueLesParcoursSimples) {
  const char* const valuations[] = {"Booléenne", "Distance", "Temps"};
  const char* const modes[] = {"Multimodal", "Ferroviaire", "Route"};
  // graine % 9 fixes both graine % 3 and graine / 3 % 3, so every nine seeds cover all nine
  // valuation and mode pairs.
  for (unsigned graine = 1; graine <= 60; ++graine) {
    TGrapheAleatoire r(graine);
    const std::string cas = "graine " + std::to_string(graine) + " ";
    r.Choisit({valuations[graine % 3], modes[graine / 3 % 3]});
    for (const TGenreDegre genre :
         {TGenreDegre::Degre, TGenreDegre::DemiDegreExterieur, TGenreDegre::DemiDegreInterieur}) {
      const char* noms[] = {"Degré", "Demi-degré extérieur", "Demi-degré intérieur"};
      // This relies on TGenreDegre converting to 0, 1 and 2 in the order of the names.
      const char* nom = noms[static_cast<int>(genre)];
      Compare(r, [&] { CalculeDegreOuDemiDegre(r.m, nom); }, [&] { CalculeDegreSimple(r.m, genre, ""); },
              cas + nom);
    }
    Compare(r, [&] { CalculeValence(r.m); }, [&] { CalculeValenceSimple(r.m); }, cas + "valence");
    for (const char* base : {"Degré", "DemiDegréExt", "DemiDegréInt"}) {
      // Each contiguity base is chosen and the arcs copied before both forms run. The comparisons
      // after this loop run in the state the last base left.
      r.Choisit({base});
      CopieArcs(r.m);
      Compare(r, [&] { CalculeContiguiteOrdre2(r.m); }, [&] { CalculeContiguiteOrdre2Simple(r.m); },
              cas + "contiguïté " + base);
    }
    Compare(r, [&] { CalculeNbNoeudsAccessibles(r.m); }, [&] { CalculeNbNoeudsAccessiblesSimple(r.m); },
            cas + "accessibles");
    // Mode 0 and the code 999 sit beside two named modes.
    for (const int16_t mode : {int16_t{0}, kTGV220, kRoute, int16_t{999}})
      Compare(r, [&] { CalculeProprieteNodalite(r.m, mode); }, [&] { CalculeProprieteNodaliteSimple(r.m, mode); },
              cas + "nodalité " + std::to_string(mode));
    // The fast connexion forms take no genre; each is paired with the plain scan and the matching
    // TGenreConnexion. The two unimodal ones use the road mode, and the others pass mode 0.
    Compare(r, [&] { CalculeIndiceConnexion(r.m); },
            [&] { CalculeConnexionSimple(r.m, TGenreConnexion::General, 0); }, cas + "connexion");
    Compare(r, [&] { CalculeIndiceIntraConnexionMultimodal(r.m); },
            [&] { CalculeConnexionSimple(r.m, TGenreConnexion::IntraMultimodal, 0); }, cas + "intra");
    Compare(r, [&] { CalculeIndiceInterConnexionMultimodal(r.m); },
            [&] { CalculeConnexionSimple(r.m, TGenreConnexion::InterMultimodal, 0); }, cas + "inter");
    Compare(r, [&] { CalculeIndiceIntraConnexionUnimodal(r.m, kRoute); },
            [&] { CalculeConnexionSimple(r.m, TGenreConnexion::IntraUnimodal, kRoute); }, cas + "intra uni");
    Compare(r, [&] { CalculeIndiceInterConnexionUnimodal(r.m, kRoute); },
            [&] { CalculeConnexionSimple(r.m, TGenreConnexion::InterUnimodal, kRoute); }, cas + "inter uni");
  }
}

}  // namespace
