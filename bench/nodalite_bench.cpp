// Each nodal indicator, as the command runs it, on the generated road grid
// of the default limits (15000 nodes, 100000 arc lines): the target is well
// under 0.2 s each on one core, the contiguity of order 2 included.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "indicators/connexion.h"
#include "indicators/contiguite.h"
#include "indicators/degres.h"
#include "indicators/dialogue_nodalite.h"
#include "indicators/nodalite.h"
#include "model/modele.h"

#include "grille_generee.h"

namespace {

struct TGrille : TGrilleGeneree {
  TGrille() : TGrilleGeneree("vyr_bench_nodalite") {
    for (const char* o : {"Degré", "Ordre2", "Distance", "Multimodal"}) ClicIndicZek(m, o);
  }
};

TGrille& Grille() {
  static TGrille g;
  return g;
}

void Mesure(benchmark::State& etat, const std::function<void(TModele&)>& calcul) {
  TModele& m = Grille().m;
  if (m.NbNoeuds != 15000) etat.SkipWithError("load failed");
  for (auto _ : etat) {
    calcul(m);
    benchmark::DoNotOptimize(m.CalculChemins.ValeursIndicateur.data());
  }
  etat.counters["noeuds"] = m.NbNoeuds;
  etat.counters["arcs"] = m.NbArcs;
}

}  // namespace

#define BANC(nom, calcul)                                            \
  static void nom(benchmark::State& etat) { Mesure(etat, calcul); } \
  BENCHMARK(nom)->Unit(benchmark::kMillisecond)

BANC(Degre, [](TModele& m) { CalculeDegreOuDemiDegre(m, "Degré"); });
BANC(DemiDegreExterieur, CalculeDemiDegreExterieur);
BANC(Valence, CalculeValence);
BANC(ContiguiteOrdre2, [](TModele& m) {
  CopieArcs(m);
  CalculeContiguiteOrdre2(m);
});
BANC(NbNoeudsAccessibles, CalculeNbNoeudsAccessibles);
BANC(IndiceConnexion, CalculeIndiceConnexion);
BANC(IndiceIntraConnexionMultimodal, CalculeIndiceIntraConnexionMultimodal);
BANC(IndiceInterConnexionMultimodal, CalculeIndiceInterConnexionMultimodal);
BANC(IndiceInterConnexionUnimodal, [](TModele& m) { CalculeIndiceInterConnexionUnimodal(m, 7); });
BANC(ProprieteNodalite, [](TModele& m) { CalculeProprieteNodalite(m, 0); });

BENCHMARK_MAIN();
