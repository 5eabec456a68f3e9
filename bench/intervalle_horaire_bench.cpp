// Times "Tous les chemins sur intervalle horaire..." from 07:00 to 08:00
// as the menu runs it, whole: the computations at every reference time,
// the Chem fills, the chem and train files, the counts. The Dijkstra on
// 1000 stations, the Floyd on 300, on the generated timetable networks;
// prints the reference times stepped, the Chem entries and the peak memory.
//
//   intervalle_horaire_bench [benchmark flags]
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <sys/resource.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/modele.h"
#include "model/modes.h"
#include "paths/commandes_calcul_chemins.h"
#include "paths/resultats_chemins.h"
#include "timetable_paths/commandes_horaires.h"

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

void Intervalle(benchmark::State& etat, bool floyd, int gares, int lignes) {
  TPlateformeIntervalle p;
  TModele m(p);
  InitialiseModes(m);
  GenereReseauHoraire(m, gares, lignes);
  TDossier dossier;
  m.Valuation = "Horaires";
  m.Options.ChapHeur = true;
  m.Options.AlgoDijkstra = !floyd;
  m.Options.AlgoDijkstraMulticritère = false;
  m.Options.AlgoFloyd = floyd;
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
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  etat.counters["heures"] = static_cast<double>(p.heures.size());
  etat.counters["Chem"] = m.CheminsHoraires.NbChem;
  etat.counters["fichiers"] = fichiers;
  etat.counters["pic_Mo"] = static_cast<double>(r.ru_maxrss) / 1024.0;
}

void BM_IntervalleDijkstra(benchmark::State& e) { Intervalle(e, false, 1000, 50); }
void BM_IntervalleFloyd(benchmark::State& e) { Intervalle(e, true, 300, 15); }

}  // namespace

BENCHMARK(BM_IntervalleDijkstra)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_IntervalleFloyd)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
