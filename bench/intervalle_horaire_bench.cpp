// Times "Tous les chemins sur intervalle horaire..." from 07:00 to 08:00
// as the menu runs it, whole: the computations at every reference time,
// the Chem fills, the chem and train files, the counts. The Dijkstra and
// the exact Dijkstra on 1000 stations, the Floyd on 300, on the generated
// timetable networks; prints the reference times stepped, the Chem entries
// and the peak memory of each benchmark alone (the peak is taken back to
// the memory in use before each).
//
//   intervalle_horaire_bench [benchmark flags]
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/modele.h"
#include "model/modes.h"
#include "paths/commandes_calcul_chemins.h"
#include "paths/resultats_chemins.h"
#include "timetable_paths/commandes_horaires.h"

#include "memoire_bench.h"
#include "plateforme_muette.h"
#include "reseau_horaire_genere.h"

namespace {

// Answers the two prompts and notes the reference time each progress
// report is made at: the times the run stepped through.
class TPlateformeIntervalle : public TPlateformeMuette {
 public:
  std::vector<std::string> reponses;
  const TModele* modele = nullptr;
  std::set<int32_t> heures;

  std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
    if (reponses.empty()) return std::nullopt;
    std::string r = reponses.front();
    reponses.erase(reponses.begin());
    return r;
  }
  void BarreProgression(bool, int) override {
    if (modele) heures.insert(modele->HeureReference);
  }
};

struct TDossier {
  std::string chemin;
  TDossier() {
    std::string modele = (std::filesystem::temp_directory_path() / "vyrbenchXXXXXX").string();
    if (::mkdtemp(modele.data())) chemin = modele;
  }
  ~TDossier() {
    std::error_code ec;
    if (!chemin.empty()) std::filesystem::remove_all(chemin, ec);
  }
};

enum class TAlgo { Dijkstra, DijkstraExact, Floyd };

// The peak resident memory brought back to what is in use now, the memory
// an earlier benchmark freed given back first.
void RemetPicMemoire() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

void Intervalle(benchmark::State& etat, TAlgo algo, int gares, int lignes) {
  RemetPicMemoire();
  TPlateformeIntervalle p;
  TModele m(p);
  InitialiseModes(m);
  GenereReseauHoraire(m, gares, lignes);
  TDossier dossier;
  m.Valuation = "Horaires";
  m.Options.ChapHeur = true;
  m.Options.AlgoDijkstra = algo == TAlgo::Dijkstra;
  m.Options.AlgoDijkstraMulticritère = false;
  m.Options.AlgoFloyd = algo == TAlgo::Floyd;
  m.Options.AlgoDijkstraExact = algo == TAlgo::DijkstraExact;
  m.RepertoireTravail = dossier.chemin;
  InstalleCommandesCalculChemins(m);
  InstalleCommandesResultatsChemins(m);
  InstalleCommandesHoraires(m);
  for (auto _ : etat) {
    etat.PauseTiming();
    p.reponses = {"0700", "0800"};
    p.heures.clear();
    p.modele = &m;
    etat.ResumeTiming();
    m.Commandes.Execute("menCheminsSurIntervalleHoraire");
  }
  int fichiers = 0;
  for (const char* nom : {"0700-0800chem.dat", "0700-0800TrainsEntrants.dat", "0700-0800TrainsSortants.dat"})
    if (std::filesystem::exists(dossier.chemin + "/" + nom)) ++fichiers;
  etat.counters["heures"] = static_cast<double>(p.heures.size());
  etat.counters["Chem"] = m.CheminsHoraires.NbChem;
  etat.counters["fichiers"] = fichiers;
  etat.counters["pic_Mo"] = PicMemoireMo();
}

void BM_IntervalleDijkstra(benchmark::State& e) { Intervalle(e, TAlgo::Dijkstra, 1000, 50); }
void BM_IntervalleDijkstraExact(benchmark::State& e) { Intervalle(e, TAlgo::DijkstraExact, 1000, 50); }
void BM_IntervalleFloyd(benchmark::State& e) { Intervalle(e, TAlgo::Floyd, 300, 15); }

}  // namespace

BENCHMARK(BM_IntervalleDijkstra)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_IntervalleDijkstraExact)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_IntervalleFloyd)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
