// The arc editor's whole-graph buttons on the generated network of 15000
// nodes and 100000 arcs: "Longeur arcs" with every flagged arc accepted as
// it stands, and "Ajoute fichier" of a 100000-line arc file (reading,
// appending, the mode census and the arc end indices). Each should finish
// in a few seconds at most.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "../tests/support/reseau_genere.h"
#include "editing/ajout_fichier_arcs.h"
#include "editing/longueurs_arcs.h"
#include "editing/primitives_graphe.h"
#include "model/chargement.h"
#include "model/modele.h"
#include "model/modes.h"

#include "plateforme_muette.h"

namespace fs = std::filesystem;

namespace {

// Every question of the test answered "Oui": the arc stays as it is and the
// test goes on to the next one. Nothing is printed, so the time is the
// test's own.
class TPlateformeOui : public TPlateformeMuette {
 public:
  TReponse MsgBox(const std::string&, TBoutons boutons, TIcone, const std::string&) override {
    ++questions;
    return boutons == TBoutons::OK ? TReponse::OK : TReponse::Oui;
  }
  int64_t questions = 0;
};

struct TReseauCharge {
  fs::path dossier = fs::temp_directory_path() / "vyr_bench_modif_arcs";
  TReseauGenere r;
  TPlateformeOui plateforme;
  TModele m{plateforme};
  TReseauCharge() {
    fs::create_directories(dossier);
    r = EcritReseauGenere(dossier.string(), 15000, 100000);
    InitialiseModes(m);
    m.FichierNoeuds = r.FichierNoeuds;
    m.FichierArcs = r.FichierArcs;
    ChargeGraphe(m);
  }
  ~TReseauCharge() { fs::remove_all(dossier); }
};

void TestLongueurs(benchmark::State& etat) {
  TReseauCharge t;
  for (auto _ : etat) TesteLongueursArcs(t.m);
  etat.counters["arcs"] = t.m.NbArcs;
  etat.counters["questions"] = static_cast<double>(t.plateforme.questions) / static_cast<double>(etat.iterations());
}

void AjoutFichier(benchmark::State& etat) {
  TReseauCharge t;
  const std::vector<TArc> arcs = t.m.Arcs;
  const int32_t nbArcs = t.m.NbArcs;
  // Room for the second copy of the file.
  t.m.NbArcsMax = 2 * nbArcs + 2;
  for (auto _ : etat) {
    etat.PauseTiming();
    t.m.Arcs = arcs;
    t.m.NbArcs = nbArcs;
    t.m.Dialogues.ModifArcs.ListeFichArcs.Elements.clear();
    etat.ResumeTiming();
    if (AjouteFichierArcs(t.m, t.r.FichierArcs)) ImplementeIndicesArcs(t.m);
  }
  etat.counters["arcs"] = t.m.NbArcs;
}

}  // namespace

BENCHMARK(TestLongueurs)->Name("TestLongueursArcs")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(AjoutFichier)->Name("AjouteFichierArcs")->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
