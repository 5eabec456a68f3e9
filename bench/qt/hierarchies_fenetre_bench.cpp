// The two hierarchies of the bundled network (157 nodes, 359 arcs) run from
// the real main window, offscreen, with its progress bar, status panel and
// progress window: the progress must not cost more than the computation.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <filesystem>

#include "model/chargement.h"
#include "model/modele.h"
#include "model/modes.h"
#include "ui/VyrZek.h"

namespace fs = std::filesystem;

namespace {

void LanceHierarchie(benchmark::State& etat, const char* commande) {
  const fs::path travail = fs::temp_directory_path() / "vyr_bench_hierarchies";
  fs::create_directories(travail);
  VyrZek f;
  f.resize(1600, 1000);
  f.show();
  TModele& m = f.Modele();
  InitialiseModes(m);
  m.FichierNoeuds = std::string(VYR_SOURCE_DIR) + "/data/noeuds/n157eu.dat";
  m.FichierArcs = std::string(VYR_SOURCE_DIR) + "/data/arcs/a157eu01.dat";
  m.RepertoireTravail = travail.string();
  m.Options.EditeurTexteExterne = "true";
  m.Valuation = "Temps";
  if (!ChargeGraphe(m)) etat.SkipWithError("load failed");
  // The criterion dialog and the closing box answered at once.
  m.CalculChemins.Services.AfficheCritOptArcs = [](TModele&) {};
  QTimer ferme;
  QObject::connect(&ferme, &QTimer::timeout, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->accept();
  });
  ferme.start(20);
  for (auto _ : etat) {
    f.Action(commande)->trigger();
    QApplication::processEvents();
  }
  fs::remove_all(travail);
}

void HierarchieArcs(benchmark::State& etat) { LanceHierarchie(etat, "menDestructionRes"); }
void HierarchieNoeuds(benchmark::State& etat) { LanceHierarchie(etat, "menHiérarchNoeuds"); }

}  // namespace

BENCHMARK(HierarchieArcs)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(HierarchieNoeuds)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
