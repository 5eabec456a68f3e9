// The cleanings on the generated network of 15000 nodes and 100000 arcs,
// with 5 % of the nodes doubled, 10 % of the arcs doubled (half of them
// reversed) and 1 % of the arcs disconnected, every question answered
// "Oui". Each cleaning should take well under a second, the whole validity
// test under three.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "../tests/support/reseau_genere.h"
#include "editing/nettoyage.h"
#include "editing/teste_graphe.h"
#include "model/chargement.h"
#include "model/modele.h"
#include "model/modes.h"

#include "plateforme_muette.h"

namespace fs = std::filesystem;

namespace {

// Answers Oui to every yes/no and yes/no/cancel box and OK to any other, so each cleaning that
// asks before acting goes ahead; unlike TPlateformeMuette it prints nothing.
class TPlateformeOui : public TPlateformeMuette {
 public:
  TReponse MsgBox(const std::string&, TBoutons boutons, TIcone, const std::string&) override {
    return boutons == TBoutons::OuiNon || boutons == TBoutons::OuiNonAnnuler ? TReponse::Oui : TReponse::OK;
  }
};

// The dirty network as plain vectors, slot 0 included, copied into a fresh model for each run.
struct TGrapheSale {
  std::vector<TNoeud> Noeuds;
  std::vector<TArc> Arcs;
};

// Built on the first call only, as a function-local static; later calls return the same graph
// without generating, loading or writing files again.
const TGrapheSale& GrapheSale() {
  static const TGrapheSale g = [] {
    const fs::path dossier = fs::temp_directory_path() / "vyr_bench_nettoyage";
    fs::create_directories(dossier);
    const TReseauGenere r = EcritReseauGenere(dossier.string(), 15000, 100000);
    TPlateformeOui plateforme;
    TModele m(plateforme);
    InitialiseModes(m);
    m.FichierNoeuds = r.FichierNoeuds;
    m.FichierArcs = r.FichierArcs;
    ChargeGraphe(m);
    fs::remove_all(dossier);
    TGrapheSale s{m.Noeuds, m.Arcs};
    // Slot 0 is not a node or an arc, so the counts are sizes minus one and the indices start at
    // 1. With 15000 nodes this appends 750 copies of nodes 20, 40, … 15000.
    const std::size_t nbNoeuds = s.Noeuds.size() - 1, nbArcs = s.Arcs.size() - 1;
    for (std::size_t k = 1; k <= nbNoeuds / 20; ++k) s.Noeuds.push_back(s.Noeuds[k * 20]);
    // With 100000 arcs: 10000 copies of arcs 10, 20, … 100000, those with an even k with their two
    // ends swapped. Indices up to 100000 still reach loaded arcs, since the copies go after them.
    for (std::size_t k = 1; k <= nbArcs / 10; ++k) {
      TArc a = s.Arcs[k * 10];
      if (k % 2 == 0) std::swap(a.dblCodeDe, a.dblCodeVers);
      s.Arcs.push_back(a);
    }
    // 1000 copies of arcs 100, 200, … whose destination code becomes 1e9 + k, a different code for
    // each copy.
    for (std::size_t k = 1; k <= nbArcs / 100; ++k) {
      TArc a = s.Arcs[k * 100];
      a.dblCodeVers = 1e9 + static_cast<double>(k);
      s.Arcs.push_back(a);
    }
    return s;
  }();
  return g;
}

// OrdreNoeuds is reset to zeros with one entry per node slot, slot 0 included.
void Installe(TModele& m) {
  const TGrapheSale& s = GrapheSale();
  m.Noeuds = s.Noeuds;
  m.NbNoeuds = static_cast<int32_t>(s.Noeuds.size()) - 1;
  m.Arcs = s.Arcs;
  m.NbArcs = static_cast<int32_t>(s.Arcs.size()) - 1;
  m.OrdreNoeuds.assign(s.Noeuds.size(), 0);
}

// Each cleaning changes the graph, so every round rebuilds the model from the dirty graph with the
// timer paused, and only F is timed.
template <void (*F)(TModele&)>
void Nettoyage(benchmark::State& etat) {
  // Builds the static graph before the loop so its generation does not fall in the first round.
  GrapheSale();
  for (auto _ : etat) {
    etat.PauseTiming();
    TPlateformeOui plateforme;
    auto m = std::make_unique<TModele>(plateforme);
    InitialiseModes(*m);
    Installe(*m);
    etat.ResumeTiming();
    F(*m);
    benchmark::DoNotOptimize(m->NbArcs);
  }
}

}  // namespace

BENCHMARK(Nettoyage<ElimineNoeudsDoubles>)->Name("ElimineNoeudsDoubles")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Nettoyage<ElimineNoeudsIsoles>)->Name("ElimineNoeudsIsoles")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Nettoyage<ElimineBoucles>)->Name("ElimineBoucles")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Nettoyage<SupprimeArcsDeconnectes>)->Name("SupprimeArcsDeconnectes")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Nettoyage<ElimineArcsDoubles>)->Name("ElimineArcsDoubles")->Unit(benchmark::kMillisecond)->Iterations(3);
// The whole validity test, run by its OK button.
BENCHMARK(Nettoyage<btnOK_Click>)->Name("TesteGrapheOk")->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
