// The link timetable window on a generated timetable network (2000
// stations, 100 lines run both ways every 30 minutes, about 100000 arcs):
// listing its busiest link should take well under 5 ms, and "Vérifier"
// with the default settings, which flags nothing there, under a second.
#include <benchmark/benchmark.h>

#include <map>

#include "editing/clic_carte.h"
#include "model/modele.h"
#include "model/modes.h"
#include "model/modes_noeuds.h"
#include "timetables/horaires_arcs.h"
#include "timetables/verification_horaires.h"

#include "plateforme_muette.h"
#include "reseau_horaire_genere.h"

namespace {

// Every question answered with its default.
class TPlateformeDefauts : public TPlateformeMuette {
 public:
  std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string& defaut) override {
    return defaut;
  }
};

struct TReseau {
  TPlateformeDefauts plateforme;
  TModele m{plateforme};
  int32_t de = 0, vers = 0;
  TReseau() {
    InitialiseModes(m);
    GenereReseauHoraire(m, 2000, 100);
    DefinitOrientationArcs(m);
    InstalleEditeurs(m);
    m.Dialogues.ModifArcs.listeModes.Elements = {"Corail 110"};
    m.Dialogues.ModifArcs.listeModes.Selection = 0;
    std::map<std::pair<int32_t, int32_t>, int> services;
    int plus = 0;
    for (int32_t k = 1; k <= m.NbArcs; ++k) {
      const TArc& a = m.Arcs[k];
      if (a.Mode != m.TableModes[kModeCorail110].Code) continue;
      const int n = ++services[{a.IndiceDe, a.IndiceVers}];
      if (n > plus) plus = n, de = a.IndiceDe, vers = a.IndiceVers;
    }
    m.Editeurs.ModifArcs.listeOrigines = de;
    m.Editeurs.ModifArcs.listeDestinations = vers;
  }
};

void ListeLienLePlusCharge(benchmark::State& etat) {
  TReseau r;
  AfficheHorairesArc(r.m);  // the indices, built once for the graph
  for (auto _ : etat) AfficheHorairesArc(r.m);
  etat.counters["lignes"] = static_cast<double>(r.m.Horaires.HorairesArcs.ListeHoraires.Lignes.size());
  etat.counters["arcs"] = r.m.NbArcs;
}

// The first listing after a change of the graph builds the indices again.
void ListeApresChangement(benchmark::State& etat) {
  TReseau r;
  for (auto _ : etat) {
    MarqueGrapheModifie(r.m);
    AfficheHorairesArc(r.m);
  }
}

void Verifie(benchmark::State& etat) {
  TReseau r;
  for (auto _ : etat) DetecteErreursHoraires(r.m);
  etat.counters["arcs"] = r.m.NbArcs;
}

}  // namespace

BENCHMARK(ListeLienLePlusCharge)->Name("AfficheHorairesArc")->Unit(benchmark::kMillisecond);
BENCHMARK(ListeApresChangement)->Name("AfficheHorairesArcIndicesRefaits")->Unit(benchmark::kMillisecond);
BENCHMARK(Verifie)->Name("DetecteErreursHoraires")->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
