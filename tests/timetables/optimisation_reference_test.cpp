// The timetable optimisation against the loops it replaces, run as they
// stand: every arc scanned for each node, and again for each direct-mode
// arc that arrives there.
#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>
#include <vector>

#include "display/vue.h"
#include "editing/elimination.h"
#include "editing/primitives_graphe.h"
#include "model/arc_horaire.h"
#include "model/classes_modes.h"
#include "model/modes.h"
#include "platform/texte.h"
#include "model/modele.h"
#include "support/plateforme_test.h"
#include "timetables/optimisation_horaire.h"

namespace {

// A node passes the test only if it touches at least one arc, every such arc is of a timetabled
// mode and carries a timetable, and each direct-mode arc arriving there has a direct-mode arc
// leaving at its arrival minute. A loop on n is both an arrival and a departure, so with equal
// times it matches itself.
bool NoeudDePassage(TModele& m, int32_t n, int16_t modeDirect) {
  bool unArc = false;
  for (int32_t k = 1; k <= m.NbArcs; ++k) {
    const TArc& a = m.Arcs[k];
    if (a.IndiceDe != n && a.IndiceVers != n) continue;
    unArc = true;
    if (!EstModeHoraire(m, a.Mode) || !EstHoraire(a)) return false;
  }
  // A node with no arc is never removed.
  if (!unArc) return false;
  for (int32_t i = 1; i <= m.NbArcs; ++i) {
    const TArc& arrivee = m.Arcs[i];
    if (arrivee.Mode != modeDirect || arrivee.IndiceVers != n) continue;
    bool suite = false;
    for (int32_t j = 1; j <= m.NbArcs && !suite; ++j) {
      const TArc& depart = m.Arcs[j];
      suite = depart.Mode == modeDirect && depart.IndiceDe == n && depart.HeureDepart == arrivee.HeureArrivee;
    }
    if (!suite) return false;
  }
  return true;
}

void OptimiseHorairesSimple(TModele& m) {
  m.Eliminations.SansMessageElimNoeud = true;
  // Any answer but Non, Annuler included, means each removal is asked about.
  const bool demande = m.Plateforme.MsgBox("Voulez-vous demander l'accord avant d'éliminer les noeud ?",
                                           TBoutons::OuiNon, TIcone::Aucune,
                                           "Elimination d'un noeud") != TReponse::Non;
  const int16_t modeDirect = m.ModeAutorail75().Code;
  bool elimine = false;
  int32_t n = 1;
  // n advances only when the node stays: after a removal, slot n is examined again, since it now
  // holds another node or lies past the end.
  while (n <= m.NbNoeuds) {
    // The same 50-character name feeds the panel text and the question.
    const std::string nom = TexteFixe(m.Noeuds[n].Nom, 50);
    m.Plateforme.TextePanneau(5, "Examine " + nom);
    if (NoeudDePassage(m, n, modeDirect)) {
      m.Message = "Etes-vous d'accord pour éliminer le noeud " + nom + " ?";
      if (!demande || m.Plateforme.MsgBox(m.Message, TBoutons::OuiNon, TIcone::Aucune, "Elimination d'un noeud") ==
                          TReponse::Oui) {
        ElimineNoeud(m, m.Noeuds[n].Code);
        // Arc indices are rebuilt after each removal because NoeudDePassage compares IndiceDe and
        // IndiceVers with node slots.
        ImplementeIndicesArcs(m);
        elimine = true;
        m.Plateforme.TextePanneau(1, TexteGeneral(m.NbNoeuds, false) + " noeuds ");
        m.Plateforme.TextePanneau(2, TexteGeneral(m.NbArcs, false) + " arcs ");
        continue;
      }
    }
    ++n;
  }
  m.Eliminations.SansMessageElimNoeud = false;
  // Node projection and the derived arc fields are redone once, at the end, and only if something
  // was removed.
  if (elimine) {
    ProjetteNoeuds(m);
    RederiveChampsArcs(m);
  }
}

// Every text of panels 1, 2 and 5 in order, a text shown twice running
// kept once: the plain removal repeats its progress text at each arc.
struct TPlateformePanneaux : TPlateformeTest {
  std::vector<std::string> panneaux;
  void TextePanneau(int panneau, const std::string& texte) override {
    // The base recording still runs, so Textes and the panel checks both see every call.
    TPlateformeTest::TextePanneau(panneau, texte);
    if (panneau != 1 && panneau != 2 && panneau != 5) return;
    const std::string t = std::to_string(panneau) + ":" + texte;
    // Only a repeat of the text just before it is dropped, so two runs that show the same texts in
    // the same order compare equal.
    if (panneaux.empty() || panneaux.back() != t) panneaux.push_back(t);
  }
};

// Nodes coded 1..n and, for the slots' own fields, values that tell the
// slots apart.
struct TOptimisation {
  // plateforme is declared before m, so it is built first and m can take a reference to it.
  TPlateformePanneaux plateforme;
  TModele m{plateforme};
  // Population, Niveau and the value entries differ per node, so a node moved into another slot is
  // caught; ModeNoeud repeats every 7 nodes.
  explicit TOptimisation(int nbNoeuds) {
    InitialiseModes(m);
    m.ModeAutorail75().Vitesse = 75;
    m.ModeCorail110().Vitesse = 110;
    for (int i = 1; i <= nbNoeuds; ++i) {
      TNoeud n;
      n.Nom = "N" + std::to_string(i);
      n.Code = i;
      n.Population = 100 * i;
      n.ModeNoeud = static_cast<int16_t>(i % 7);
      n.Niveau = static_cast<int16_t>(i);
      m.Noeuds.push_back(n);
      TNoeudValeur v;
      v.Indice = static_cast<int16_t>(i);
      v.Valeur = static_cast<float>(i);
      m.Valeurs.ValeursNoeuds.push_back(v);
      m.Valeurs.FacteursCercles.push_back(1);
    }
    m.NbNoeuds = nbNoeuds;
    // Slots are numbered from 1, so the order table needs nbNoeuds + 1 entries.
    m.OrdreNoeuds.resize(nbNoeuds + 1);
  }
  void Arc(double de, double vers, int16_t mode, int16_t depart = 0, int16_t arrivee = 0) {
    TArc a;
    a.dblCodeDe = de;
    a.dblCodeVers = vers;
    // Indexed as ImplementeIndicesArcs would: both ends or neither.
    const bool relie = de >= 1 && de <= m.NbNoeuds && vers >= 1 && vers <= m.NbNoeuds;
    a.IndiceDe = relie ? static_cast<int16_t>(de) : 0;
    a.IndiceVers = relie ? static_cast<int16_t>(vers) : 0;
    a.Mode = mode;
    a.HeureDepart = depart;
    a.HeureArrivee = arrivee;
    a.Longueur = 10;
    // These fields come from the arc's own number, e.g. the third arc gets Temps 3, NumeroLigne 3
    // and Texte1 "T3".
    a.Temps = static_cast<float>(m.NbArcs + 1);
    a.NumeroLigne = m.NbArcs + 1;
    a.Jours = std::to_string(m.NbArcs % 128);
    a.Etape = static_cast<int16_t>(m.NbArcs + 1);
    a.DistanceEuclidienne = static_cast<float>(m.NbArcs + 1);
    a.Texte1 = "T" + std::to_string(m.NbArcs + 1);
    m.Arcs.push_back(a);
    ++m.NbArcs;
  }
};

// Direct-mode legs meeting at stations minute to minute or not, other
// timetabled modes, a few permanent links (road, air), loops, arcs to a
// code no node has, nodes with no arc.
void Genere(TOptimisation& t, std::mt19937& alea, int nbNoeuds) {
  std::uniform_int_distribution<int> noeud(1, nbNoeuds), cent(0, 99), minute(0, 3);
  // Half the draws give 41, so direct-mode legs dominate.
  const int16_t modes[] = {41, 41, 41, 41, 41, 4, 1, 813, 7, 811};
  for (int k = 0; k < 3 * nbNoeuds / 2; ++k) {
    const int de = noeud(alea);
    // About 3% of arcs are loops; of the rest, a second draw sends about 4% to code 1000 + de,
    // which no node has, so Arc leaves both indices 0.
    const int vers = cent(alea) < 3 ? de : cent(alea) < 4 ? 1000 + de : noeud(alea);
    const int16_t mode = modes[cent(alea) % 10];
    const bool permanent = mode == 7 || cent(alea) < 4;
    // Times take only the four values 600, 605, 610 and 615, so arrivals often meet departures at
    // the same minute.
    const auto depart = static_cast<int16_t>(permanent ? 0 : 600 + 5 * minute(alea));
    const auto arrivee = static_cast<int16_t>(permanent ? 0 : 600 + 5 * minute(alea));
    // Half the mode 1 arcs keep times 0, 0 whatever was drawn.
    if (mode == 1 && cent(alea) < 50) {
      t.Arc(de, vers, mode);  // a permanent air link
      continue;
    }
    t.Arc(de, vers, mode, depart, arrivee);
  }
}

TEST(OptimisationReference, IdentiqueAuxBouclesSimples) {
  std::mt19937 alea(391);
  int retires = 0;
  for (int essai = 0; essai < 16; ++essai) {
    SCOPED_TRACE(essai);
    // Graphs grow from 8 nodes to 53 over the 16 trials.
    const int nbNoeuds = 8 + 3 * essai;
    // One seed per trial regenerates the same graph and answers for both copies.
    const auto graine = alea();
    TOptimisation rapide(nbNoeuds), simple(nbNoeuds);
    std::mt19937 reponses(graine);
    // Every fourth trial answers Non to the opening question, so no per-node question is asked.
    // Otherwise about one node answer in three is Non.
    std::deque<TReponse> r{essai % 4 == 0 ? TReponse::Non : TReponse::Oui};
    for (int k = 0; k < nbNoeuds; ++k) r.push_back(reponses() % 3 == 0 ? TReponse::Non : TReponse::Oui);
    for (TOptimisation* t : {&rapide, &simple}) {
      std::mt19937 g(graine);
      Genere(*t, g, nbNoeuds);
      t->plateforme.reponsesMsgBox = r;
    }
    OptimiseHoraires(rapide.m);
    OptimiseHorairesSimple(simple.m);

    ASSERT_EQ(rapide.plateforme.Textes(), simple.plateforme.Textes());
    ASSERT_EQ(rapide.plateforme.panneaux, simple.plateforme.panneaux);
    ASSERT_EQ(rapide.m.Eliminations.NbArcsEliminesNoeud, simple.m.Eliminations.NbArcsEliminesNoeud);
    ASSERT_EQ(rapide.m.NbNoeuds, simple.m.NbNoeuds);
    ASSERT_EQ(rapide.m.Noeuds.size(), simple.m.Noeuds.size());
    ASSERT_EQ(rapide.m.OrdreNoeuds, simple.m.OrdreNoeuds);
    for (int32_t i = 1; i <= simple.m.NbNoeuds; ++i) {
      const TNoeud &a = rapide.m.Noeuds[i], &b = simple.m.Noeuds[i];
      ASSERT_EQ(a.Code, b.Code) << i;
      ASSERT_EQ(a.Nom, b.Nom) << i;
      ASSERT_EQ(a.Population, b.Population) << i;
      ASSERT_EQ(a.ModeNoeud, b.ModeNoeud) << i;
      ASSERT_EQ(a.Niveau, b.Niveau) << i;
    }
    for (std::size_t i = 1; i < simple.m.Valeurs.ValeursNoeuds.size(); ++i) {
      ASSERT_EQ(rapide.m.Valeurs.ValeursNoeuds[i].Indice, simple.m.Valeurs.ValeursNoeuds[i].Indice) << i;
      ASSERT_EQ(rapide.m.Valeurs.ValeursNoeuds[i].Valeur, simple.m.Valeurs.ValeursNoeuds[i].Valeur) << i;
      ASSERT_EQ(rapide.m.Valeurs.FacteursCercles[i], simple.m.Valeurs.FacteursCercles[i]) << i;
    }
    ASSERT_EQ(rapide.m.NbArcs, simple.m.NbArcs);
    ASSERT_EQ(rapide.m.Arcs.size(), simple.m.Arcs.size());
    for (int32_t k = 1; k <= simple.m.NbArcs; ++k) {
      const TArc &a = rapide.m.Arcs[k], &b = simple.m.Arcs[k];
      ASSERT_EQ(a.dblCodeDe, b.dblCodeDe) << k;
      ASSERT_EQ(a.dblCodeVers, b.dblCodeVers) << k;
      ASSERT_EQ(a.IndiceDe, b.IndiceDe) << k;
      ASSERT_EQ(a.IndiceVers, b.IndiceVers) << k;
      ASSERT_EQ(a.Mode, b.Mode) << k;
      ASSERT_EQ(a.HeureDepart, b.HeureDepart) << k;
      ASSERT_EQ(a.HeureArrivee, b.HeureArrivee) << k;
      ASSERT_EQ(a.NumeroLigne, b.NumeroLigne) << k;
      ASSERT_EQ(a.Jours, b.Jours) << k;
      // Floats are compared bit for bit, so the fast path must compute them in exactly the same
      // way, not merely close.
      ASSERT_EQ(std::bit_cast<uint32_t>(a.Temps), std::bit_cast<uint32_t>(b.Temps)) << k;
      ASSERT_EQ(std::bit_cast<uint32_t>(a.Vitesse), std::bit_cast<uint32_t>(b.Vitesse)) << k;
      ASSERT_EQ(a.Oriente, b.Oriente) << k;
      // Fields that stay with the slot.
      ASSERT_EQ(a.Etape, b.Etape) << k;
      ASSERT_EQ(a.DistanceEuclidienne, b.DistanceEuclidienne) << k;
      ASSERT_EQ(a.Texte1, b.Texte1) << k;
    }
    // Removed nodes are summed over all trials so the final check proves the random graphs
    // exercised removal.
    retires += nbNoeuds - simple.m.NbNoeuds;
  }
  EXPECT_GT(retires, 10) << "the cases remove nodes";
}

}  // namespace
