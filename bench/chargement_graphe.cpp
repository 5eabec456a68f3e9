// Loading a graph of the default limits: 15000 nodes and 100000 arcs lines
// (99999 kept), read, installed, oriented, counted and the minimal-arc
// matrix built.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "../tests/support/reseau_genere.h"
#include "model/chargement.h"
#include "model/modele.h"
#include "model/modes.h"

namespace fs = std::filesystem;

namespace {

// A platform that answers nothing and shows nothing.
class TPlateformeMuette : public TPlateforme {
 public:
  TReponse MsgBox(const std::string&, TBoutons, TIcone, const std::string&) override { return TReponse::OK; }
  std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChoisitFichierOuvrir(const TChoixFichier&) override { return std::nullopt; }
  std::optional<std::string> ChoisitFichierEnregistrer(const TChoixFichier&) override { return std::nullopt; }
  std::optional<uint32_t> ChoisitCouleur(uint32_t) override { return std::nullopt; }
  std::optional<std::string> ChoisitDossier(const std::string&, const std::string&) override { return std::nullopt; }
  void BarreProgression(bool, int) override {}
  void TextePanneau(int, const std::string&) override {}
  void AfficheFenetreCalcul(const TFenetreCalcul&) override {}
  void MasqueFenetreCalcul() override {}
  void Sablier(bool) override {}
  bool LanceProgramme(const std::string&, const std::vector<std::string>&) override { return false; }
  bool EnvoieTableur(const std::string&) override { return false; }
};

}  // namespace

static void ChargementGrandGraphe(benchmark::State& etat) {
  const fs::path dossier = fs::temp_directory_path() / "vyr_bench_chargement";
  fs::create_directories(dossier);
  const TReseauGenere r =
      EcritReseauGenere(dossier.string(), static_cast<int>(etat.range(0)), static_cast<int>(etat.range(1)));
  for (auto _ : etat) {
    TPlateformeMuette plateforme;
    TModele m(plateforme);
    InitialiseModes(m);
    m.FichierNoeuds = r.FichierNoeuds;
    m.FichierArcs = r.FichierArcs;
    if (!ChargeGraphe(m)) etat.SkipWithError("load failed");
    benchmark::DoNotOptimize(m.NbArcs);
  }
  fs::remove_all(dossier);
}
BENCHMARK(ChargementGrandGraphe)->Args({15000, 100000})->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
