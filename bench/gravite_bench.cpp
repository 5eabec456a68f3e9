// Times a gravity run on the generated road graphs after a plain path run:
// every output but the flow matrix (the run of "Paramétres par défaut",
// without the editor), and the flow-matrix file alone.
//
//   gravite_bench [benchmark flags]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "indicators/affectation.h"
#include "indicators/commandes_gravite.h"
#include "indicators/distances_parcourues.h"
#include "indicators/gravite_calculs.h"
#include "indicators/gravite_dialogues.h"
#include "indicators/gravite_fichiers.h"
#include "model/graphe.h"
#include "model/modele.h"
#include "model/modes.h"
#include "paths/lancement.h"
#include "paths/recuperation.h"

#include "memoire_bench.h"
#include "plateforme_muette.h"
#include "reseau_routier.h"

namespace fs = std::filesystem;

namespace {

// A model holding the road graph of n nodes with town populations, its
// plain path run done, and the gravity results sent to a folder of its own.
struct TModeleGravite {
  TPlateformeMuette plateforme;
  std::unique_ptr<TModele> m = std::make_unique<TModele>(plateforme);
  std::string dossier;

  explicit TModeleGravite(int n) {
    TModele& mo = *m;
    InitialiseModes(mo);
    std::mt19937 alea(24 + n);
    std::uniform_int_distribution<int32_t> population(0, 200000);
    for (int i = 1; i <= n; ++i) AjouteNoeud(mo, "Ville " + std::to_string(i), i, population(alea), 0, 0, 0);
    for (const auto& a : ReseauRoutier(n))
      AjouteArc(mo, "Arcs", a.de, a.vers, static_cast<int16_t>(a.de), static_cast<int16_t>(a.vers), 7, 1, a.minutes,
                0, 0, "1111111", 0, 0, 70, 0);
    mo.Valuation = "Temps";
    if (!LanceCalculCheminsMinimaux(mo)) std::fprintf(stderr, "chemins non calculés\n");
    dossier = (fs::temp_directory_path() / ("gravite_bench_" + std::to_string(n))).string();
    fs::create_directories(dossier + "/noeudval");
    fs::create_directories(dossier + "/arcval");
    mo.RepertoireNoeudVal = dossier + "/noeudval";
    mo.RepertoireArcVal = dossier + "/arcval";
    InitialiseOptionsGravitaires(mo);
  }
  ~TModeleGravite() {
    std::error_code ec;
    fs::remove_all(dossier, ec);
  }
};

void BM_DemarrageGravite(benchmark::State& etat) {
  const int n = static_cast<int>(etat.range(0));
  TModeleGravite g(n);
  TModele& m = *g.m;
  GvOp_Defaut_Click(m);
  for (const char* ecran : {"EcranSLP", "Ecran3AA", "Ecran3AR", "EcranSAA", "EcranAuto"}) CocheGvOp(m, ecran, false);
  for (auto _ : etat) {
    menDémarrageGravit_Click(m);
    benchmark::DoNotOptimize(m.Gravite.Resultats.MatFluxGravitaires.Ligne(1));
  }
  if (!fs::exists(m.Gravite.Fichiers.Auto.Chemin())) etat.SkipWithError("le calcul n'a pas abouti");
  etat.counters["pic_Mo"] = PicMemoireMo();
}

void BM_FichierAP(benchmark::State& etat) {
  const int n = static_cast<int>(etat.range(0));
  TModeleGravite g(n);
  TModele& m = *g.m;
  if (!CalculeAttractions(m) || !CalculeSommesAttractionsAbsolues(m) || !CalculeAttractionsEnPersonnes(m))
    etat.SkipWithError("flux non calculés");
  const std::string chemin = m.Gravite.Fichiers.AP.Chemin();
  for (auto _ : etat) benchmark::DoNotOptimize(EcritFichierAP(m, chemin));
  etat.counters["lignes"] = static_cast<double>(n) * n;
}

// The assignment of every ordered pair onto its minimal path, the
// predecessors completed beforehand as "Démarrage" does.
void BM_Affectation(benchmark::State& etat) {
  const int n = static_cast<int>(etat.range(0));
  TModeleGravite g(n);
  TModele& m = *g.m;
  if (!CalculeAttractions(m) || !AssureTracesCheminsMinimaux(m)) etat.SkipWithError("attractions non calculées");
  for (auto _ : etat) {
    AffecteAttractions(m);
    benchmark::DoNotOptimize(m.CalculChemins.MatFluxOD.Ligne(1));
  }
  etat.counters["pic_Mo"] = PicMemoireMo();
}

// The products and both totals of the distance model, without the files.
// They read the path values and the flows only: the matrices of the path
// run and the attractions go first, so that 15000 nodes fit beside the
// other programs of a shared machine (the flows alone take 1.8 GB).
void BM_DistancesParcourues(benchmark::State& etat) {
  const int n = static_cast<int>(etat.range(0));
  TModeleGravite g(n);
  TModele& m = *g.m;
  m.Chemins.MatArcsMin.Vide();
  m.Chemins.MatFloyd.Vide();
  m.Chemins.MatPrec.Vide();
  if (!CalculeAttractions(m) || !CalculeSommesAttractionsAbsolues(m) || !CalculeAttractionsEnPersonnes(m))
    etat.SkipWithError("flux non calculés");
  m.Gravite.Resultats.MatAttractions.Vide();
  for (auto _ : etat) {
    CalculeDistancesParcourues(m);
    CalculeDistancesParDestination(m);
    CalculeDistancesParOrigine(m);
    benchmark::DoNotOptimize(m.Gravite.Distances.TotalDestinations);
  }
}

BENCHMARK(BM_Affectation)->Arg(3000)->Arg(15000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DistancesParcourues)->Arg(3000)->Arg(15000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DemarrageGravite)->Arg(3000)->Arg(15000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FichierAP)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
