// Loading the settings at start-up: on the file a first start writes (119
// lines), and on a 5 MB file whose extra section another program filled.
// A fresh model each time, as at a start: its boxes hold their design texts,
// so the load nests the runs of the limit boxes and writes their keys back.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/modele.h"
#include "model/modes.h"
#include "model/reglages.h"

#include "plateforme_muette.h"

namespace fs = std::filesystem;

namespace {

std::string FichierNeuf(const fs::path& dossier) {
  fs::create_directories(dossier);
  const std::string fichier = (dossier / "vyrzek.ini").string();
  fs::remove(fichier);
  TPlateformeMuette plateforme;
  TModele m(plateforme);
  InitialiseModes(m);
  m.Reglages.FichierIni = fichier;
  ChargeParametres(m);
  return fichier;
}

void Charge(benchmark::State& etat, const std::string& fichier) {
  for (auto _ : etat) {
    TPlateformeMuette plateforme;
    TModele m(plateforme);
    InitialiseModes(m);
    m.Reglages.FichierIni = fichier;
    ChargeParametres(m);
    benchmark::DoNotOptimize(m.NbArcsMax);
  }
}

}  // namespace

static void ChargeParametresFichierNeuf(benchmark::State& etat) {
  const fs::path dossier = fs::temp_directory_path() / "vyr_bench_parametres_neuf";
  Charge(etat, FichierNeuf(dossier));
  fs::remove_all(dossier);
}
BENCHMARK(ChargeParametresFichierNeuf)->Unit(benchmark::kMillisecond);

static void ChargeParametresFichierDe5Mo(benchmark::State& etat) {
  const fs::path dossier = fs::temp_directory_path() / "vyr_bench_parametres_5mo";
  const std::string fichier = FichierNeuf(dossier);
  {
    std::ofstream f(fichier, std::ios::app | std::ios::binary);
    f << "\n[Notes]\n";
    for (int i = 0; f.tellp() < 5 * 1024 * 1024; ++i)
      f << "Note" << i << "=" << std::string(40, 'x') << "\n";
  }
  Charge(etat, fichier);
  fs::remove_all(dossier);
}
BENCHMARK(ChargeParametresFichierDe5Mo)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
