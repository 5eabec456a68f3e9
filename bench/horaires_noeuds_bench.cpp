// The node timetable and the connections on a generated timetable network
// (2000 stations, 100 lines run both ways every 30 minutes, about 100000
// arcs): "Correspond." at the busiest station should take under 0.2 s,
// "Analyse" along a ten-stop train under 1 s, and filling the connections
// window and one click on a stop under 50 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

#include "editing/clic_carte.h"
#include "model/modele.h"
#include "model/modes.h"
#include "model/modes_noeuds.h"
#include "timetables/correspondances.h"
#include "timetables/horaires_noeuds.h"

#include "plateforme_muette.h"
#include "reseau_horaire_genere.h"

namespace {

// Picks as gare the Corail 110 station with the largest smaller count of departures and arrivals.
// A station with 30 departures and 2 arrivals scores 2 and loses to one with 10 and 10, which
// scores 10.
struct TReseau {
  TPlateformeMuette plateforme;
  TModele m{plateforme};
  int32_t gare = 0, nbDeparts = 0, nbArrivees = 0;
  // A train through the busiest station, in running order.
  std::vector<int32_t> train;
  TReseau() {
    InitialiseModes(m);
    GenereReseauHoraire(m, 2000, 100);
    DefinitOrientationArcs(m);
    InstalleEditeurs(m);
    m.Dialogues.ModifArcs.listeModes.Elements = {"Corail 110"};
    m.Dialogues.ModifArcs.listeModes.Selection = 0;
    const int16_t corail = m.TableModes[kModeCorail110].Code;
    std::map<int32_t, std::pair<int, int>> services;
    for (int32_t k = 1; k <= m.NbArcs; ++k) {
      const TArc& a = m.Arcs[k];
      if (a.Mode != corail) continue;
      ++services[a.IndiceDe].first;
      ++services[a.IndiceVers].second;
    }
    // The comparison is strict and the map runs in node order, so on a tie the lowest node index
    // keeps the place.
    for (const auto& [noeud, n] : services)
      if (std::min(n.first, n.second) > std::min(nbDeparts, nbArrivees))
        gare = noeud, nbDeparts = n.first, nbArrivees = n.second;
    // numero is the line number of the first Corail arc leaving gare, taken in arc order. train
    // then gathers every Corail arc of that line. If no arc leaves gare, numero stays 0 and the
    // arcs numbered 0 are gathered.
    int32_t numero = 0;
    for (int32_t k = 1; k <= m.NbArcs && numero == 0; ++k)
      if (m.Arcs[k].Mode == corail && m.Arcs[k].IndiceDe == gare) numero = m.Arcs[k].NumeroLigne;
    for (int32_t k = 1; k <= m.NbArcs; ++k)
      if (m.Arcs[k].NumeroLigne == numero && m.Arcs[k].Mode == corail) train.push_back(k);
    // Points the node editor at gare, the station HorairesNoeudDepuisEditeur then reads.
    m.Editeurs.ModifNoeuds.ListeModifiable1 = gare;
  }
};

// Only the loop is timed; the first call builds the indices, so each timed iteration repeats the
// timetable and the analysis on indices already built.
void Correspond(benchmark::State& etat) {
  TReseau r;
  // The indices, built once for the graph.
  HorairesNoeudDepuisEditeur(r.m);
  frmHorairesNoeuds_btnAnalyseCorres_Click(r.m);
  for (auto _ : etat) {
    HorairesNoeudDepuisEditeur(r.m);
    frmHorairesNoeuds_btnAnalyseCorres_Click(r.m);
  }
  etat.counters["departs"] = r.nbDeparts;
  etat.counters["arrivees"] = r.nbArrivees;
  etat.counters["directions"] = r.m.HorairesNoeuds.Table.NbDirections;
}

// dix holds the first nine legs: their nine departure stops plus the arrival of the last make the
// ten stops. train needs at least nine arcs. The stop list is refilled with the timer paused, so
// only AnalyseCorrespondancesMission is timed.
void AnalyseMission(benchmark::State& etat) {
  TReseau r;
  const std::vector<int32_t> dix(r.train.begin(), r.train.begin() + 9);
  TListeHoraires& gares = r.m.HorairesNoeuds.frmCorrespondances.ListeGaresCorres;
  HorairesNoeudDepuisEditeur(r.m);
  frmHorairesNoeuds_btnAnalyseCorres_Click(r.m);
  for (auto _ : etat) {
    etat.PauseTiming();
    gares.Vide();
    for (const int32_t k : dix)
      gares.Lignes.push_back({FormateLigneArret(r.m, r.m.Arcs[k].IndiceDe, r.m.Arcs[k].HeureDepart, 1, false), {}});
    const TArc& dernier = r.m.Arcs[dix.back()];
    gares.Lignes.push_back({FormateLigneArret(r.m, dernier.IndiceVers, dernier.HeureArrivee, 1, false), {}});
    etat.ResumeTiming();
    AnalyseCorrespondancesMission(r.m);
  }
  etat.counters["arrets"] = static_cast<double>(gares.Lignes.size());
}

// Stops are filled once before the loop. Each iteration refills them, selects the middle line
// (index 5 of 10) and shows its connections, other modes included.
void RemplitEtClique(benchmark::State& etat) {
  TReseau r;
  r.m.HorairesNoeuds.frmCorrespondances.CorresAutresModes = true;
  TEtatCorrespondances& e = r.m.HorairesNoeuds.frmCorrespondances;
  RemplitArretsAvecCorrespondances(r.m, r.train);
  for (auto _ : etat) {
    RemplitArretsAvecCorrespondances(r.m, r.train);
    e.ListeGaresCorres.Choisit(static_cast<int>(e.ListeGaresCorres.Lignes.size()) / 2);
    AfficheCorrespondancesPourArret(r.m, r.train);
  }
  etat.counters["arrets"] = static_cast<double>(e.ListeGaresCorres.Lignes.size());
  etat.counters["avant"] = static_cast<double>(e.ListeCorresAvant.Lignes.size());
  etat.counters["apres"] = static_cast<double>(e.ListeCorresAprès.Lignes.size());
}

}  // namespace

BENCHMARK(Correspond)->Name("Correspond")->Unit(benchmark::kMillisecond);
BENCHMARK(AnalyseMission)->Name("AnalyseMission")->Unit(benchmark::kMillisecond);
BENCHMARK(RemplitEtClique)->Name("RemplitEtClique")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
