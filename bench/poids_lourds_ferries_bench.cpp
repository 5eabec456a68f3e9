// One heavy-goods run on the bundled Europe network (157 nodes, ferries):
// the work a hierarchy under "&Transport routier de marchandises" repeats
// once per element removed. The whole run (initialisation, passes, copy
// back), and the passes alone in their fast and plain forms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "model/chargement.h"
#include "model/modele.h"
#include "model/modes.h"
#include "model/progression.h"
#include "paths/arcs_minimaux.h"
#include "paths/jonctions_pl.h"
#include "paths/poids_lourds.h"

#include "plateforme_muette.h"

namespace fs = std::filesystem;

namespace {

const fs::path kDonneesBenchPL = fs::path(__FILE__).parent_path().parent_path() / "data";

// The bundled network loaded, valued in minutes, heavy goods on, its
// minimal arcs built.
bool ChargeEuropePL(TModele& m) {
  InitialiseModes(m);
  m.FichierNoeuds = (kDonneesBenchPL / "noeuds" / "n157eu.dat").string();
  m.FichierArcs = (kDonneesBenchPL / "arcs" / "a157eu01.dat").string();
  m.RepertoireTravail = fs::temp_directory_path().string();
  if (!ChargeGraphe(m)) return false;
  m.Valuation = "Temps";
  m.AdaptationPL = true;
  PrepareMatriceArcsMinimaux(m);
  return true;
}

// Within a series of runs, as a hierarchy makes them.
void CalculPoidsLourdsEurope(benchmark::State& etat) {
  TPlateformeMuette plateforme;
  TModele m(plateforme);
  if (!ChargeEuropePL(m)) etat.SkipWithError("load failed");
  const TSerieDeCalculs serie(m);
  for (auto _ : etat) {
    if (!InitialiseMatricesFloyd(m) || !LanceCalculCheminsPL(m)) etat.SkipWithError("run failed");
    benchmark::DoNotOptimize(m.Chemins.CheMin.Ligne(1));
  }
}

template <bool Rapide>
void PassesPoidsLourdsEurope(benchmark::State& etat) {
  TPlateformeMuette plateforme;
  TModele m(plateforme);
  if (!ChargeEuropePL(m) || !InitialiseMatricesFloyd(m)) etat.SkipWithError("load failed");
  TMatricesChemins& c = m.Chemins;
  const TMatriceDense<TCheminMinimal> plDepart = c.CheMinPL;
  const TMatriceDense<float> fDepart = c.MatFloyd;
  TMatriceDense<TFormePL> formes;
  // The fast form's matrices kept from one run to the next, as in a series.
  TTravailFerriesPL travail;
  int32_t passes = 0;
  for (auto _ : etat) {
    etat.PauseTiming();
    c.CheMinPL = plDepart;
    c.MatFloyd = fDepart;
    formes.Dimensionne(static_cast<std::size_t>(m.NbNoeuds));
    etat.ResumeTiming();
    TEtatPL e{c, formes, &travail};
    passes = Rapide ? PassesFerriesPLRapides(e, [](int32_t, int32_t) {})
                    : PassesFerriesPLReference(e, [](int32_t, int32_t) {});
  }
  etat.counters["passes"] = passes;
}

}  // namespace

BENCHMARK(CalculPoidsLourdsEurope)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_TEMPLATE(PassesPoidsLourdsEurope, true)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_TEMPLATE(PassesPoidsLourdsEurope, false)->Unit(benchmark::kMillisecond)->MinTime(1);

BENCHMARK_MAIN();
