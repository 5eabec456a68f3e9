#include "timetable_paths/dijkstra_exact.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/classes_modes.h"
#include "paths/arcs_minimaux.h"
#include "paths/commandes_calcul_chemins.h"
#include "paths/resultats_chemins.h"
#include "support/dossier_temporaire.h"
#include "support/modele_test.h"
#include "timetable_paths/commandes_horaires.h"
#include "timetable_paths/dijkstra_horaire.h"
#include "timetable_paths/dijkstra_preparation.h"
#include "timetable_paths/enregistrements_chemins.h"
#include "timetable_paths/etoile_rapide.h"
#include "timetable_paths/reseau_horaire.h"

namespace {

constexpr int16_t kModeTram18 = 821;  // permanent, urban
constexpr int16_t kModeTram45 = 822;  // timetabled, urban
constexpr int16_t kModeBus8 = 811;    // permanent, urban
constexpr int16_t kModeBus15 = 812;   // timetabled, urban

enum class TAlgo { Dijkstra, Exact, Multicritere, Floyd };

void Choisit(TModele& m, TAlgo algo) {
  m.Valuation = "Horaires";
  m.Options.AlgoDijkstra = algo == TAlgo::Dijkstra;
  m.Options.AlgoDijkstraMulticritère = algo == TAlgo::Multicritere;
  m.Options.AlgoFloyd = algo == TAlgo::Floyd;
  m.Options.AlgoDijkstraExact = algo == TAlgo::Exact;
}

// The search the paths dialog runs for one node, with its records.
bool Cherche(TModele& m, int32_t noeud, int32_t heure, bool avant) {
  if (!(avant ? PrepareDijkstra(m) : PrepareDijkstraArrivee(m))) return false;
  return avant ? CheminsMinimauxHorairesDepuisNoeud(m, noeud, heure) : CheminsMinimauxHorairesVersNoeud(m, noeud, heure);
}

// ---- A plain exhaustive search written from the rules alone ----

// Every (node, last arc) state keeps all its (time, changes) pairs that no
// other of the same state matches or beats, until nothing changes; a node's
// answer is the best pair of any of its states. Backward, times are
// departures and the latest is the best.
struct TReference {
  std::vector<int32_t> heures;     // -1: not reached
  std::vector<int32_t> changements;
};

TReference Reference(const TModele& m, int32_t noeud, int32_t heure, bool avant) {
  const int32_t n = m.NbNoeuds;
  struct TEtat {
    int32_t noeud, arc, heure, changements;
  };
  auto meilleur = [&](int32_t t1, int32_t c1, int32_t t2, int32_t c2) {
    // (t1, c1) at least as good as (t2, c2) on both counts
    return (avant ? t1 <= t2 : t1 >= t2) && c1 <= c2;
  };
  std::vector<std::vector<std::pair<int32_t, int32_t>>> etiquettes(static_cast<std::size_t>(n + 1) *
                                                                   (m.NbArcs + 1));
  auto etiquette = [&](int32_t i, int32_t a) -> auto& {
    return etiquettes[static_cast<std::size_t>(i) * (m.NbArcs + 1) + a];
  };
  std::deque<TEtat> file{{noeud, 0, heure, 0}};
  etiquette(noeud, 0).push_back({heure, 0});
  auto ajoute = [&](int32_t i, int32_t a, int32_t t, int32_t c) {
    if (avant ? t >= kAucuneHeure : t <= 0) return;
    auto& l = etiquette(i, a);
    for (const auto& [t2, c2] : l)
      if (meilleur(t2, c2, t, c)) return;
    std::erase_if(l, [&](const auto& e) { return meilleur(t, c, e.first, e.second); });
    l.push_back({t, c});
    file.push_back({i, a, t, c});
  };
  while (!file.empty()) {
    const TEtat e = file.front();
    file.pop_front();
    const auto& l = etiquette(e.noeud, e.arc);
    if (std::find(l.begin(), l.end(), std::pair{e.heure, e.changements}) == l.end()) continue;
    const TArc& precedent = m.Arcs[static_cast<std::size_t>(e.arc)];
    const bool precedentPermanent = e.arc != 0 && EstModePermanent(m, precedent.Mode);
    for (int32_t a = 1; a <= m.NbArcs; ++a) {
      const TArc& arc = m.Arcs[static_cast<std::size_t>(a)];
      if (arc.IndiceDe < 1 || arc.IndiceDe > n || arc.IndiceVers < 1 || arc.IndiceVers > n) continue;
      // A loop takes the traveller nowhere: no journey goes round one.
      if (arc.IndiceDe == arc.IndiceVers) continue;
      if (EstModePermanent(m, arc.Mode)) {
        if (arc.IndiceDe != e.noeud && arc.IndiceVers != e.noeud) continue;
        if (precedentPermanent && a == e.arc) continue;
        const int32_t autre = arc.IndiceDe == e.noeud ? arc.IndiceVers : arc.IndiceDe;
        const double t = avant ? e.heure + static_cast<double>(arc.Temps) : e.heure - static_cast<double>(arc.Temps);
        ajoute(autre, a, HeureBorneeArrondie(t), e.changements);
        continue;
      }
      if ((avant ? arc.IndiceDe : arc.IndiceVers) != e.noeud) continue;
      const int32_t arrivee = HeureArriveeArc(m, a);
      const int32_t attente = avant ? arc.HeureDepart - e.heure : e.heure - arrivee;
      const bool meme = e.arc != 0 && arc.NumeroLigne != 0 && arc.NumeroLigne == precedent.NumeroLigne;
      const double modeAvant = e.arc == 0 ? 0 : precedent.Mode;
      const bool possible = avant ? EstCorrespondancePossible(m, attente, modeAvant, arc.Mode)
                                  : EstCorrespondancePossible(m, attente, arc.Mode, modeAvant);
      if (!possible && !(attente >= 0 && meme)) continue;
      const int32_t c = e.changements + (e.arc != 0 && !meme ? 1 : 0);
      ajoute(avant ? arc.IndiceVers : arc.IndiceDe, a, avant ? arrivee : arc.HeureDepart, c);
    }
  }
  TReference r{std::vector<int32_t>(static_cast<std::size_t>(n + 1), -1),
               std::vector<int32_t>(static_cast<std::size_t>(n + 1), 0)};
  for (int32_t i = 1; i <= n; ++i)
    for (int32_t a = 0; a <= m.NbArcs; ++a)
      for (const auto& [t, c] : etiquette(i, a)) {
        int32_t& h = r.heures[static_cast<std::size_t>(i)];
        int32_t& k = r.changements[static_cast<std::size_t>(i)];
        if (h < 0 || (avant ? t < h : t > h) || (t == h && c < k)) h = t, k = c;
      }
  return r;
}

// Trains of a few legs under one number (some across midnight, some
// sharing a number with another), single services, and walking and urban
// links (of whole minutes, or by halves), on up to 11 nodes.
void ReseauExact(TModele& m, std::mt19937& alea, bool minutesEntieres = false) {
  const int n = 4 + static_cast<int>(alea() % 8);
  for (int i = 1; i <= n; ++i) AjouteNoeud(m, "Gare " + std::to_string(i), 10.0 * i, 0, i, i, 0);
  auto noeud = [&] { return 1 + static_cast<int>(alea() % n); };
  const int16_t horaires[] = {kModeTGV, kModeCorail, kModeTram45, kModeBus15, kCodeAvion};
  const int16_t permanents[] = {kModeMarche, kModeTram18, kModeBus8};
  auto arc = [&](int de, int vers, int16_t mode, double temps, int depart, int arrivee, int32_t train) {
    AjouteArc(m, "Arcs", 10.0 * de, 10.0 * vers, static_cast<int16_t>(de), static_cast<int16_t>(vers), mode,
              1 + alea() % 5, temps, static_cast<int16_t>(depart % 1440), static_cast<int16_t>(arrivee % 1440),
              "1111111", train, 0, 0, 0);
  };
  const int nbTrains = 2 + static_cast<int>(alea() % 5);
  for (int k = 0; k < nbTrains; ++k) {
    const int16_t mode = horaires[alea() % 5];
    int t = alea() % 6 == 0 ? 1400 + static_cast<int>(alea() % 30) : 480 + static_cast<int>(alea() % 60);
    const auto train = static_cast<int32_t>(1 + alea() % 6);
    int de = noeud();
    for (int jambe = 0, nb = 2 + static_cast<int>(alea() % 3); jambe < nb; ++jambe) {
      const int vers = noeud();
      const int duree = 1 + static_cast<int>(alea() % 12);
      arc(de, vers, mode, duree, t, t + duree, train);
      t += duree + static_cast<int>(alea() % 3);
      de = vers;
    }
  }
  for (int k = 0, nb = n + static_cast<int>(alea() % (2 * n)); k < nb; ++k) {
    if (alea() % 2 == 0) {
      const double temps = 0.5 * static_cast<double>(alea() % 24);
      arc(noeud(), noeud(), permanents[alea() % 3], minutesEntieres ? std::floor(temps) : temps, 0, 0,
          static_cast<int32_t>(alea() % 4 == 0 ? 1 : 0));
    } else {
      const int depart = alea() % 8 == 0 ? 1420 + static_cast<int>(alea() % 20) : 470 + 5 * static_cast<int>(alea() % 16);
      const int duree = 2 + static_cast<int>(alea() % 20);
      arc(noeud(), noeud(), horaires[alea() % 5], duree, depart, depart + duree, static_cast<int32_t>(alea() % 4));
    }
  }
  m.ModeTGV220().SéquenceModale = "T";
  m.ModeCorail110().SéquenceModale = "C";
  m.ModeAvion().SéquenceModale = "A";
  m.Options.IndiqueChangementMission = static_cast<int>(alea() % 2);
  // Short minimums, so that the trains meet.
  m.Options.TpsConnexionMinimumAIR = std::to_string(alea() % 20);
  m.Options.TpsConnexionMinimumFER = std::to_string(alea() % 6);
}

// Train 15 (Tram 45) runs A to C 13:25-13:30, then C to D 13:30-13:35; a
// Tram 18 link A-C takes 8 minutes, and an urban connection needs 3.
//
//    A ==15== C ==15== D
//     \_8 min_/
void ReseauTrain15(TModele& m) {
  for (int i = 1; i <= 4; ++i) AjouteNoeud(m, "N" + std::to_string(i), 1000 + i, 0, i, i, 0);
  AjouteArc(m, "Arcs", 1001, 1003, 1, 3, kModeTram45, 5, 0, 805, 810, "1111111", 15, 0, 0, 0);
  AjouteArc(m, "Arcs", 1003, 1004, 3, 4, kModeTram45, 5, 0, 810, 815, "1111111", 15, 0, 0, 0);
  AjouteArc(m, "Arcs", 1001, 1003, 1, 3, kModeTram18, 2, 8, 0, 0, "1111111", 0, 0, 0, 0);
}

TEST(DijkstraExact, StayingAboardTrain15) {
  struct {
    const char* raison;
    bool avant;
    int32_t noeud, heure;
    int32_t atteint, heureAttendue;
    int32_t heureDijkstra;  // -1: not reached
  } cas[] = {
      {"the link reaches C first, the train still goes on to D", true, 1, 800, 4, 815, -1},
      {"backward, the last train to D is boarded at A", false, 4, 815, 1, 805, 805},
  };
  for (const auto& c : cas) {
    TModeleTest exact, dijkstra;
    for (TModeleTest* t : {&exact, &dijkstra}) {
      ReseauTrain15(t->m);
      Choisit(t->m, t == &exact ? TAlgo::Exact : TAlgo::Dijkstra);
      ASSERT_TRUE(Cherche(t->m, c.noeud, c.heure, c.avant)) << c.raison;
    }
    EXPECT_EQ(exact.m.CheminsHoraires.HeuresNoeuds[c.atteint], c.heureAttendue) << c.raison;
    EXPECT_EQ(dijkstra.m.CheminsHoraires.HeuresNoeuds[c.atteint], c.heureDijkstra) << c.raison;
    const TEnregistrementChemin& e = c.avant ? Slot(exact.m, c.noeud, c.atteint) : Slot(exact.m, c.atteint, c.noeud);
    EXPECT_EQ(e.HeureDepart, 805) << c.raison;
    EXPECT_EQ(e.HeureArrivee, 815) << c.raison;
    EXPECT_EQ(e.NbChangements, 0) << c.raison;
    EXPECT_EQ(e.NoeudDe, 1) << c.raison;
    EXPECT_EQ(e.NoeudVers, 4) << c.raison;
    EXPECT_EQ(e.PremierTrain, 15) << c.raison;
    EXPECT_EQ(e.DernierTrain, 15) << c.raison;
    EXPECT_EQ(e.Valeur, 10) << c.raison;
  }
  // C keeps its own journey, the link, while D's goes by the train.
  TModeleTest t;
  ReseauTrain15(t.m);
  Choisit(t.m, TAlgo::Exact);
  ASSERT_TRUE(Cherche(t.m, 1, 800, true));
  EXPECT_EQ(t.m.CheminsHoraires.HeuresNoeuds[3], 808);
  EXPECT_EQ(Slot(t.m, 1, 3).Valeur, 2);
  EXPECT_EQ(Slot(t.m, 1, 3).HeureArrivee, 808);
}

// The menu's run at one departure time, and over an interval with its
// files: what the records hold reaches the minimal times and the chem file.
TEST(DijkstraExact, LesRunsDuMenu) {
  struct {
    TAlgo algo;
    const char* commande;
    std::vector<std::optional<std::string>> reponses;
    float tempsAD;  // A to D in the minimal times, from the departure
    const char* raison;
  } cas[] = {
      {TAlgo::Exact, "menHoraireContrainteDépart", {"1320"}, 10, "aboard train 15 to D, 10 minutes from boarding"},
      {TAlgo::Dijkstra, "menHoraireContrainteDépart", {"1320"}, 32000, "the one-label search loses D"},
      {TAlgo::Exact, "menCheminsSurIntervalleHoraire", {"1320", "1330"}, 32000, "the last reference time comes after the train"},
  };
  for (const auto& c : cas) {
    TModeleTest t;
    TDossierTemporaire dossier;
    ReseauTrain15(t.m);
    Choisit(t.m, c.algo);
    t.m.Options.ChapHeur = true;
    t.m.RepertoireTravail = dossier.Chemin();
    t.m.FormCM.Services.Montre = [] {};
    InstalleCommandesCalculChemins(t.m);
    InstalleCommandesResultatsChemins(t.m);
    InstalleCommandesHoraires(t.m);
    t.plateforme.reponsesInputBox.assign(c.reponses.begin(), c.reponses.end());
    t.m.Commandes.Execute(c.commande);
    EXPECT_EQ(t.m.Chemins.CheMin(1, 4).Valeur, c.tempsAD) << c.raison;
    if (c.reponses.size() == 2) {
      EXPECT_NE(dossier.Lit("1320-1330chem.dat").find("N1                   N4                   13:25 13:35  822"),
                std::string::npos)
          << c.raison;
    }
  }
}

// The exact search against the exhaustive one on random networks, both
// ways: the same labels and changes, and records that arrive (forward) or
// leave (backward) at the label and never leave before (arrive after) the
// reference time; never worse than "Dijkstra".
TEST(DijkstraExact, CommeLaRechercheExhaustive) {
  std::mt19937 alea(7101);
  int meilleurs = 0;  // nodes reached earlier (later backward) than "Dijkstra" does, or only by this search
  for (int essai = 0; essai < 200; ++essai) {
    const bool avant = essai % 2 == 0;
    const bool minutesEntieres = essai % 4 < 2;
    TModeleTest exact, dijkstra;
    const std::mt19937 graine(alea());
    for (TModeleTest* t : {&exact, &dijkstra}) {
      std::mt19937 g = graine;
      ReseauExact(t->m, g, minutesEntieres);
      Choisit(t->m, t == &exact ? TAlgo::Exact : TAlgo::Dijkstra);
    }
    const int32_t n = exact.m.NbNoeuds;
    const auto noeud = static_cast<int32_t>(1 + alea() % static_cast<unsigned>(n));
    const auto heure = static_cast<int32_t>(avant ? 460 + alea() % 80 : 500 + alea() % 120 + (alea() % 4 == 0 ? 1440 : 0));
    const std::string cas = "trial " + std::to_string(essai);
    const bool fait = Cherche(exact.m, noeud, heure, avant);
    ASSERT_EQ(fait, Cherche(dijkstra.m, noeud, heure, avant)) << cas;
    if (!fait) continue;
    const TReference r = Reference(exact.m, noeud, heure, avant);
    const auto& h = exact.m.CheminsHoraires;
    const auto& pred = avant ? h.PredecesseursDepart : h.PredecesseursArrivee;
    const auto& hd = dijkstra.m.CheminsHoraires.HeuresNoeuds;
    for (int32_t i = 1; i <= n; ++i) {
      const std::string ici = cas + " node " + std::to_string(i);
      ASSERT_EQ(h.HeuresNoeuds[i], r.heures[i]) << ici;
      if (i == noeud || r.heures[i] < 0) continue;
      EXPECT_EQ(pred[i].NbChangements, r.changements[i]) << ici;
      if (hd[i] >= 0) {
        EXPECT_TRUE(avant ? r.heures[i] <= hd[i] : r.heures[i] >= hd[i]) << ici;
      }
      meilleurs += hd[i] != r.heures[i] ? 1 : 0;
      const TEnregistrementChemin& e = avant ? Slot(exact.m, noeud, i) : Slot(exact.m, i, noeud);
      EXPECT_EQ(avant ? e.HeureArrivee : e.HeureDepart, r.heures[i]) << ici;
      // The tracing rounds a half-minute walk again from the other end.
      if (minutesEntieres) {
        EXPECT_TRUE(avant ? e.HeureDepart >= heure : e.HeureArrivee <= heure) << ici;
      }
      EXPECT_EQ(avant ? e.NoeudVers : e.NoeudDe, i) << ici;
      EXPECT_EQ(avant ? e.NoeudDe : e.NoeudVers, noeud) << ici;
    }
  }
  EXPECT_GT(meilleurs, 0) << "the networks hold journeys the one-label search misses";
}

// Train 11 runs N1 to N2, 9:50-10:00, and train 12 N2 to N3, 10:01-10:11,
// both Corail; a one-minute walk leads from N2 round to N2 itself.
//
//    N1 ==11== N2 ==12== N3
//              (_)
void ReseauBoucle(TModele& m, const char* minimumFer) {
  for (int i = 1; i <= 3; ++i) AjouteNoeud(m, "N" + std::to_string(i), 1000 + i, 0, i, i, 0);
  AjouteArc(m, "Arcs", 1001, 1002, 1, 2, kModeCorail, 10, 10, 590, 600, "1111111", 11, 0, 0, 0);
  AjouteArc(m, "Arcs", 1002, 1003, 2, 3, kModeCorail, 10, 10, 601, 611, "1111111", 12, 0, 0, 0);
  AjouteArc(m, "Arcs", 1002, 1002, 2, 2, kModeMarche, 1, 1, 0, 0, "1111111", 0, 0, 0, 0);
  m.Options.TpsConnexionMinimumFER = minimumFer;
  m.Options.TpsConnexionMinimumFERUrbain = "3";
  m.Options.TpsConnexionMinimumUrbain = "5";
  m.Options.TpsConnexionMinimumAIR = "45";
}

// Round the loop, the traveller would arrive at N2 again on foot, from
// which boarding needs no minimum: no search takes it, each way. With a
// one-minute change, the same trains connect without it. The menu's run
// over all nodes, and the search of one node the paths dialog runs.
TEST(DijkstraExact, AucuneRechercheNeFaitLeTourDUneBoucle) {
  struct {
    TAlgo algo;
    const char* minimumFer;
    float tempsN1N3;  // in the minimal times; 32000: not reached
    const char* raison;
  } cas[] = {
      {TAlgo::Exact, "3", 32000, "the exact search boards train 12 under the minimum by no loop"},
      {TAlgo::Dijkstra, "3", 32000, "nor does Dijkstra"},
      {TAlgo::Multicritere, "3", 32000, "nor the multicriteria Dijkstra"},
      {TAlgo::Floyd, "3", 32000, "nor the Floyd"},
      {TAlgo::Exact, "1", 21, "a minute is enough to change"},
      {TAlgo::Dijkstra, "1", 21, "a minute is enough to change"},
      {TAlgo::Multicritere, "1", 21, "a minute is enough to change"},
      {TAlgo::Floyd, "1", 21, "a minute is enough to change"},
  };
  for (const auto& c : cas) {
    for (const bool avant : {true, false}) {
      const std::string raison = std::string(c.raison) + (avant ? ", forward" : ", backward");
      TModeleTest t;
      ReseauBoucle(t.m, c.minimumFer);
      Choisit(t.m, c.algo);
      t.m.Options.ChapHeur = true;
      t.m.FormCM.Services.Montre = [] {};
      InstalleCommandesCalculChemins(t.m);
      InstalleCommandesResultatsChemins(t.m);
      InstalleCommandesHoraires(t.m);
      // Backward, the Floyd composes only journeys that arrive before the
      // time asked: a minute after train 12.
      t.plateforme.reponsesInputBox.assign({avant ? "0940" : "1012"});
      t.m.Commandes.Execute(avant ? "menHoraireContrainteDépart" : "menHoraireContrainteArrivée");
      EXPECT_EQ(t.m.Chemins.CheMin(1, 3).Valeur, c.tempsN1N3) << raison;
      EXPECT_EQ(t.m.Chemins.CheMin(1, 2).Valeur, 10) << raison;
      EXPECT_EQ(t.m.Chemins.CheMin(2, 3).Valeur, 10) << raison;
      EXPECT_TRUE(t.plateforme.messages.empty()) << raison;
      if (c.algo == TAlgo::Floyd) continue;
      // N3 reached at 10:11 forward; backward, N1 left at 9:50.
      ASSERT_TRUE(avant ? Cherche(t.m, 1, 580, true) : Cherche(t.m, 3, 611, false)) << raison;
      const int32_t attendue = c.tempsN1N3 == 32000 ? -1 : avant ? 611 : 590;
      EXPECT_EQ(t.m.CheminsHoraires.HeuresNoeuds[avant ? 3 : 1], attendue) << raison;
      EXPECT_EQ(t.m.CheminsHoraires.HeuresNoeuds[2], avant ? 600 : 601) << raison;
    }
  }
}

// The runs over all nodes share the origins among threads: the records,
// slots and the last search left are those of the loop one node after the
// other, whatever the number of threads.
TEST(DijkstraExact, TousNoeudsEnParalleleCommeEnSerie) {
  std::mt19937 alea(7102);
  for (int essai = 0; essai < 40; ++essai) {
    const bool avant = essai % 2 == 0;
    const TSensRecherche sens = avant ? TSensRecherche::DepuisNoeud : TSensRecherche::VersNoeud;
    TModeleTest a, b;
    const std::mt19937 graine(alea());
    for (TModeleTest* t : {&a, &b}) {
      std::mt19937 g = graine;
      ReseauExact(t->m, g);
      Choisit(t->m, TAlgo::Exact);
      ASSERT_TRUE(avant ? PrepareDijkstra(t->m) : PrepareDijkstraArrivee(t->m));
    }
    const auto heure = static_cast<int16_t>(avant ? 470 + alea() % 40 : 520 + alea() % 100);
    const std::string cas = "trial " + std::to_string(essai);
    const bool serie = CalculeDijkstraTousNoeudsEnSerie(a.m, heure, sens, false);
    const bool parallele = avant ? CalculeDijkstraDepuisTousNoeuds(b.m, heure, 2 + essai % 3)
                                 : CalculeDijkstraVersTousNoeuds(b.m, heure, 2 + essai % 3);
    ASSERT_EQ(serie, parallele) << cas;
    const auto& ha = a.m.CheminsHoraires;
    const auto& hb = b.m.CheminsHoraires;
    ASSERT_EQ(ha.DernierEnregistrementChemin, hb.DernierEnregistrementChemin) << cas;
    for (int32_t r = 0; r <= ha.DernierEnregistrementChemin; ++r)
      EXPECT_TRUE(ha.EnregistrementsChemins[r] == hb.EnregistrementsChemins[r]) << cas << " record " << r;
    for (int32_t i = 1; i <= a.m.NbNoeuds; ++i)
      for (int32_t j = 1; j <= a.m.NbNoeuds; ++j)
        EXPECT_EQ(a.m.TablesHoraires.pCheMin(i, j, 1), b.m.TablesHoraires.pCheMin(i, j, 1)) << cas;
    EXPECT_EQ(ha.HeuresNoeuds, hb.HeuresNoeuds) << cas;
    EXPECT_EQ(ha.Trajets.EtapeNoeud, hb.Trajets.EtapeNoeud) << cas;
  }
}

}  // namespace

namespace {

// One search's results, and each node's journey as its (arc, time) steps.
struct TResultatExact {
  TTrajetsHoraires trajets;
  std::vector<int32_t> heures;
  std::vector<char> fixes;
  std::vector<TPredecesseurHoraire> predecesseurs;
  bool depasse = false;

  std::vector<std::pair<int32_t, int32_t>> Trajet(int32_t noeud) const {
    std::vector<std::pair<int32_t, int32_t>> pas;
    for (int32_t s = trajets.EtapeNoeud[static_cast<std::size_t>(noeud)]; s >= 0;
         s = trajets.Etapes[static_cast<std::size_t>(s)].Parent)
      pas.emplace_back(trajets.Etapes[static_cast<std::size_t>(s)].Arc, trajets.Etapes[static_cast<std::size_t>(s)].Heure);
    return pas;
  }
};

TResultatExact ChercheExacte(TRechercheExacte& r, const TEtoileExacte& etoile, int32_t noeud, int32_t heure) {
  TResultatExact x;
  try {
    r.Cherche(etoile, noeud, heure, x.trajets, x.heures, x.fixes, x.predecesseurs);
  } catch (const TDepassementHeures&) {
    x.depasse = true;
  }
  return x;
}

// Lines run both ways by many trains from 08:00 to about noon, some
// catching up with the one before, with walks between stations (some
// carrying a train's number): trains that pass the same stations again and
// again, and walks that go on after the last train, where a search has
// most states to leave out.
void ReseauLignes(TModele& m, std::mt19937& alea) {
  const int n = 8 + static_cast<int>(alea() % 10);
  for (int i = 1; i <= n; ++i) AjouteNoeud(m, "Gare " + std::to_string(i), 10.0 * i, 0, i, i, 0);
  auto noeud = [&] { return 1 + static_cast<int>(alea() % n); };
  auto arc = [&](int de, int vers, int16_t mode, double temps, int depart, int arrivee, int32_t train) {
    AjouteArc(m, "Arcs", 10.0 * de, 10.0 * vers, static_cast<int16_t>(de), static_cast<int16_t>(vers), mode, 1,
              temps, static_cast<int16_t>(depart), static_cast<int16_t>(arrivee), "1111111", train, 0, 0, 0);
  };
  const int16_t modes[] = {kModeCorail, kModeTram45, kModeBus15};
  int32_t train = 0;
  for (int l = 0, nbLignes = 2 + static_cast<int>(alea() % 3); l < nbLignes; ++l) {
    std::vector<int> gares;
    for (int k = 0, nb = 3 + static_cast<int>(alea() % 4); k < nb; ++k) gares.push_back(noeud());
    const int16_t mode = modes[alea() % 3];
    const int intervalle = 10 + static_cast<int>(alea() % 25);
    for (int sens = 0; sens < 2; ++sens) {
      if (sens == 1) std::reverse(gares.begin(), gares.end());
      for (int depart = 480 + static_cast<int>(alea() % 15); depart < 720; depart += intervalle) {
        ++train;
        for (std::size_t k = 0, t = static_cast<std::size_t>(depart); k + 1 < gares.size(); ++k) {
          const auto duree = static_cast<int>(1 + alea() % 3);
          arc(gares[k], gares[k + 1], mode, duree, static_cast<int>(t), static_cast<int>(t) + duree, train);
          t += static_cast<std::size_t>(duree + 1);
        }
      }
    }
  }
  for (int k = 0, nb = n + static_cast<int>(alea() % n); k < nb; ++k)
    arc(noeud(), noeud(), alea() % 2 == 0 ? kModeMarche : kModeTram18, 0.5 * static_cast<double>(2 + alea() % 60), 0,
        0, alea() % 5 == 0 ? 1 + static_cast<int32_t>(alea() % std::max(train, 1)) : 0);
  m.Options.TpsConnexionMinimumFER = std::to_string(alea() % 6);
}

// The last trains reach a hub at neighbouring minutes (forward; backward
// they leave it so), some straight from a station and some after changes
// between stations; from the hub, chains and loops of walks and urban
// links of whole and half minutes, where two arrivals a minute apart meet
// again at the same minute, the one with fewer changes to win.
void ReseauEgalites(TModele& m, std::mt19937& alea, bool avant) {
  const int nbGares = 2 + static_cast<int>(alea() % 3);
  const int nbPietons = 3 + static_cast<int>(alea() % 6);
  const int n = 1 + nbGares + nbPietons;  // the hub, the stations, the nodes reached on foot
  for (int i = 1; i <= n; ++i) AjouteNoeud(m, "N" + std::to_string(i), 10.0 * i, 0, i, i, 0);
  auto gare = [&] { return 2 + static_cast<int>(alea() % static_cast<unsigned>(nbGares)); };
  auto pieton = [&](int p) { return 1 + nbGares + p; };
  auto arc = [&](int de, int vers, int16_t mode, double temps, int depart, int arrivee, int32_t train) {
    AjouteArc(m, "Arcs", 10.0 * de, 10.0 * vers, static_cast<int16_t>(de), static_cast<int16_t>(vers), mode, 1,
              temps, static_cast<int16_t>(depart), static_cast<int16_t>(arrivee), "1111111", train, 0, 0, 0);
  };
  // Backward, each leg runs the other way round in time: from a to b over
  // [d, r] forward, it goes from b to a over [K - r, K - d].
  const int origine = 900 + static_cast<int>(alea() % 2);
  const int k = 2 * origine + 100;
  int32_t numero = 0;
  auto train = [&](int de, int vers, int depart, int arrivee) {
    const int16_t modes[] = {kModeCorail, kModeTram45, kModeBus15};
    const int16_t mode = modes[alea() % 3];
    if (avant) arc(de, vers, mode, 0, depart, arrivee, ++numero);
    else arc(vers, de, mode, 0, k - arrivee, k - depart, ++numero);
  };
  for (int j = 0, nb = 3 + static_cast<int>(alea() % 5); j < nb; ++j)
    train(gare(), 1, origine + static_cast<int>(alea() % 25), origine + 50 + static_cast<int>(alea() % 2));
  for (int j = 0, nb = 2 + static_cast<int>(alea() % 5); j < nb; ++j) {
    const int de = gare(), vers = gare();
    const int depart = origine + static_cast<int>(alea() % 30);
    if (de != vers) train(de, vers, depart, depart + 1 + static_cast<int>(alea() % 8));
  }
  // The walks hang from the hub alone, so that no train is caught on foot.
  const double temps[] = {0.5, 0.5, 0.5, 1, 1, 1.5, 2.5, 0};
  const int16_t permanents[] = {kModeMarche, kModeTram18, kModeBus8};
  for (int p = 1; p <= nbPietons; ++p) {
    const int de = p == 1 || alea() % 3 == 0 ? 1 : pieton(1 + static_cast<int>(alea() % static_cast<unsigned>(p - 1)));
    arc(de, pieton(p), permanents[alea() % 3], temps[alea() % 8], 0, 0, 0);
  }
  for (int j = 0, nb = static_cast<int>(alea() % 4); j < nb; ++j)
    arc(pieton(1 + static_cast<int>(alea() % static_cast<unsigned>(nbPietons))),
        pieton(1 + static_cast<int>(alea() % static_cast<unsigned>(nbPietons))), kModeMarche, temps[alea() % 8], 0, 0, 0);
  m.Options.TpsConnexionMinimumFER = std::to_string(alea() % 4);
  m.Options.TpsConnexionMinimumUrbain = std::to_string(alea() % 4);
  m.Options.TpsConnexionMinimumFERUrbain = std::to_string(alea() % 4);
}

// The search leaves out the states it knows lead nowhere new: an arc's end
// reached again once no train is left to catch around it, a train's leg
// whose end has nothing left to do. Every label, last arc and journey is
// that of the search that settles every state, from every node of random
// networks, both ways, with and without a negative connection minimum
// (read as none), ties between arrivals a minute apart included; and fewer
// states are settled.
TEST(DijkstraExact, ElagueeCommeComplete) {
  std::mt19937 alea(7103);
  std::size_t elaguees = 0, completes = 0;
  for (int essai = 0; essai < 560; ++essai) {
    const bool avant = essai % 2 == 0;
    TModeleTest t;
    std::mt19937 g(alea());
    if (essai >= 160) ReseauEgalites(t.m, g, avant);
    else if (essai % 3 == 0) ReseauExact(t.m, g, essai % 4 < 2);
    else ReseauLignes(t.m, g);
    if (essai % 5 == 0) t.m.Options.TpsConnexionMinimumFER = "-2";
    Choisit(t.m, TAlgo::Exact);
    ASSERT_TRUE(avant ? PrepareDijkstra(t.m) : PrepareDijkstraArrivee(t.m));
    const TReglesModes regles(t.m);
    const TEtoileRapide etoile(t.m, regles);
    const TEtoileExacte exacte(etoile, regles, t.m.NbNoeuds,
                               avant ? TSensRecherche::DepuisNoeud : TSensRecherche::VersNoeud);
    TRechercheExacte elaguee, complete(false);
    for (int32_t o = 1; o <= t.m.NbNoeuds; ++o) {
      const auto heure = static_cast<int32_t>(essai >= 160 ? (avant ? 895 + alea() % 20 : 985 + alea() % 20)
                                              : avant ? 460 + alea() % 120
                                                      : 560 + alea() % 180);
      const std::string cas = "trial " + std::to_string(essai) + " node " + std::to_string(o);
      const TResultatExact a = ChercheExacte(elaguee, exacte, o, heure);
      const TResultatExact b = ChercheExacte(complete, exacte, o, heure);
      ASSERT_EQ(a.depasse, b.depasse) << cas;
      if (a.depasse) continue;
      EXPECT_EQ(a.heures, b.heures) << cas;
      EXPECT_EQ(a.fixes, b.fixes) << cas;
      EXPECT_EQ(a.predecesseurs, b.predecesseurs) << cas;
      for (int32_t i = 1; i <= t.m.NbNoeuds; ++i) EXPECT_EQ(a.Trajet(i), b.Trajet(i)) << cas << " to " << i;
      elaguees += a.trajets.Etapes.size();
      completes += b.trajets.Etapes.size();
    }
  }
  EXPECT_LT(elaguees, completes);
}

// Train 5 is boarded at B at the end of a Tram 18 link that carries its
// number, after train 9 has reached C, been connected from and left it with
// no change. At C train 5 goes on twice, to D and to E: staying aboard
// reaches both with no change, where a connection at C would count one.
//
//    A ==9== C ==5== D
//     \_18_  |  \=5== E
//          B =5
void ReseauTrain5(TModele& m) {
  for (int i = 1; i <= 5; ++i) AjouteNoeud(m, "N" + std::to_string(i), 1000 + i, 0, i, i, 0);
  AjouteArc(m, "Arcs", 1001, 1003, 1, 3, kModeTram45, 1, 0, 585, 586, "1111111", 9, 0, 0, 0);
  AjouteArc(m, "Arcs", 1001, 1002, 1, 2, kModeTram18, 1, 8, 0, 0, "1111111", 5, 0, 0, 0);
  AjouteArc(m, "Arcs", 1002, 1003, 2, 3, kModeTram45, 1, 0, 600, 605, "1111111", 5, 0, 0, 0);
  AjouteArc(m, "Arcs", 1003, 1004, 3, 4, kModeTram45, 1, 0, 605, 610, "1111111", 5, 0, 0, 0);
  AjouteArc(m, "Arcs", 1003, 1005, 3, 5, kModeTram45, 1, 0, 606, 612, "1111111", 5, 0, 0, 0);
}

// The leg from B to C leads to a node done with, but its train goes on
// from there: it is no state to leave out.
TEST(DijkstraExact, TrainQuiRepartDeuxFoisDUnNoeudAtteint) {
  TModeleTest t;
  ReseauTrain5(t.m);
  Choisit(t.m, TAlgo::Exact);
  ASSERT_TRUE(Cherche(t.m, 1, 580, true));
  const auto& h = t.m.CheminsHoraires;
  for (const auto& [noeud, heure] : {std::pair{4, 610}, std::pair{5, 612}}) {
    EXPECT_EQ(h.HeuresNoeuds[noeud], heure) << noeud;
    EXPECT_EQ(h.PredecesseursDepart[noeud].NbChangements, 0) << noeud;
    EXPECT_EQ(Slot(t.m, 1, noeud).NbChangements, 0) << noeud;
    EXPECT_EQ(Slot(t.m, 1, noeud).HeureArrivee, heure) << noeud;
  }
}

// Train 7 runs from A to B and straight back in the same minute, round and
// round for the train order, and train 9 leaves A for B after it: the
// search still ends, both ways.
TEST(DijkstraExact, TrainEnBoucleSansDuree) {
  for (const bool avant : {true, false}) {
    TModeleTest t;
    for (int i = 1; i <= 3; ++i) AjouteNoeud(t.m, "N" + std::to_string(i), 1000 + i, 0, i, i, 0);
    AjouteArc(t.m, "Arcs", 1001, 1002, 1, 2, kModeTram45, 1, 0, 600, 600, "1111111", 7, 0, 0, 0);
    AjouteArc(t.m, "Arcs", 1002, 1001, 2, 1, kModeTram45, 1, 0, 600, 600, "1111111", 7, 0, 0, 0);
    AjouteArc(t.m, "Arcs", 1001, 1002, 1, 2, kModeTram45, 1, 0, 601, 602, "1111111", 9, 0, 0, 0);
    AjouteArc(t.m, "Arcs", 1002, 1003, 2, 3, kModeTram45, 1, 0, 605, 610, "1111111", 8, 0, 0, 0);
    Choisit(t.m, TAlgo::Exact);
    ASSERT_TRUE(avant ? Cherche(t.m, 1, 590, true) : Cherche(t.m, 3, 610, false)) << avant;
    EXPECT_EQ(t.m.CheminsHoraires.HeuresNoeuds[avant ? 3 : 1], avant ? 610 : 601) << avant;
  }
}

// Forward, N4 is reached at 15:54 by trains 101, 102 and 103 (two changes)
// or at 15:55 by train 104 (none); a one-minute walk leads on to N5, a
// half-minute one to N6, where both arrive at 15:56 (955.5 and 956.5 round
// to the even minute). Backward, the same legs run the other way round in
// time (K - t, K = 1910): N6 is left at 15:54 either way.
//
//    N1 =101= N2 =102= N3 =103= N4 -1- N5 -0.5- N6
//      \==============104=======/
void ReseauEgaliteDemiMinute(TModele& m, bool avant) {
  for (int i = 1; i <= 6; ++i) AjouteNoeud(m, "N" + std::to_string(i), 1000 + i, 0, i, i, 0);
  auto train = [&](int de, int vers, int depart, int arrivee, int32_t numero) {
    if (avant) AjouteArc(m, "Arcs", 1000 + de, 1000 + vers, static_cast<int16_t>(de), static_cast<int16_t>(vers),
                         kModeCorail, 10, 0, static_cast<int16_t>(depart), static_cast<int16_t>(arrivee), "1111111",
                         numero, 0, 0, 0);
    else AjouteArc(m, "Arcs", 1000 + vers, 1000 + de, static_cast<int16_t>(vers), static_cast<int16_t>(de),
                   kModeCorail, 10, 0, static_cast<int16_t>(1910 - arrivee), static_cast<int16_t>(1910 - depart),
                   "1111111", numero, 0, 0, 0);
  };
  train(1, 2, 900, 910, 101);
  train(2, 3, 920, 930, 102);
  train(3, 4, 940, 954, 103);
  train(1, 4, 901, 955, 104);
  AjouteArc(m, "Arcs", 1004, 1005, 4, 5, kModeMarche, 1, 1, 0, 0, "1111111", 0, 0, 0, 0);
  AjouteArc(m, "Arcs", 1005, 1006, 5, 6, kModeMarche, 1, 0.5, 0, 0, "1111111", 0, 0, 0, 0);
}

// The arrival a minute later at N5, with fewer changes, ties at N6 and
// wins there: N6's journey is train 104's, both ways.
TEST(DijkstraExact, EgaliteApresUneDemiMinuteDeMarche) {
  for (const bool avant : {true, false}) {
    TModeleTest t;
    ReseauEgaliteDemiMinute(t.m, avant);
    Choisit(t.m, TAlgo::Exact);
    ASSERT_TRUE(Cherche(t.m, 1, avant ? 900 : 1010, avant)) << avant;
    const auto& h = t.m.CheminsHoraires;
    EXPECT_EQ(h.HeuresNoeuds[4], avant ? 954 : 956) << avant;
    EXPECT_EQ(h.HeuresNoeuds[6], avant ? 956 : 954) << avant;
    EXPECT_EQ((avant ? h.PredecesseursDepart : h.PredecesseursArrivee)[6].NbChangements, 0) << avant;
    const TEnregistrementChemin& e = avant ? Slot(t.m, 1, 6) : Slot(t.m, 6, 1);
    EXPECT_EQ(e.NbChangements, 0) << avant;
    EXPECT_EQ(e.HeureDepart, avant ? 901 : 954) << avant;
    EXPECT_EQ(e.HeureArrivee, avant ? 956 : 1009) << avant;
    EXPECT_EQ(avant ? e.PremierTrain : e.DernierTrain, 104) << avant;
  }
}

}  // namespace
