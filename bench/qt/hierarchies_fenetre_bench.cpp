// The two hierarchies of the bundled network (157 nodes, 359 arcs) run from
// the real main window, offscreen, with its progress bar, status panel and
// progress window: the progress must not cost more than the computation.
// The heavy-goods forms run the hierarchy after "&Transport routier de
// marchandises", which reruns the iterated heavy-goods Floyd (the network
// has ferries) once per element removed.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "model/chargement.h"
#include "model/modele.h"
#include "model/modes.h"
#include "ui/VyrZek.h"

namespace fs = std::filesystem;

namespace {

void LanceHierarchie(benchmark::State& etat, const char* commande, bool poidsLourds = false) {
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
  if (poidsLourds) {
    f.Action("menAdaptationFloydPL")->trigger();
    QApplication::processEvents();
  }
  // The longest time the window went without running its event loop:
  // what a user sees as a frozen window.
  QElapsedTimer horloge;
  qint64 dernier = 0, ecartMax = 0;
  QTimer battement;
  QObject::connect(&battement, &QTimer::timeout, [&] {
    const qint64 t = horloge.elapsed();
    ecartMax = std::max(ecartMax, t - dernier);
    dernier = t;
  });
  battement.start(10);
  for (auto _ : etat) {
    horloge.start();
    dernier = 0;
    f.Action(commande)->trigger();
    QApplication::processEvents();
  }
  etat.counters["gel_max_ms"] = static_cast<double>(ecartMax);
  fs::remove_all(travail);
}

void HierarchieArcs(benchmark::State& etat) { LanceHierarchie(etat, "menDestructionRes"); }
void HierarchieNoeuds(benchmark::State& etat) { LanceHierarchie(etat, "menHiérarchNoeuds"); }
void HierarchieArcsPoidsLourds(benchmark::State& etat) { LanceHierarchie(etat, "menDestructionRes", true); }
void HierarchieNoeudsPoidsLourds(benchmark::State& etat) { LanceHierarchie(etat, "menHiérarchNoeuds", true); }

}  // namespace

BENCHMARK(HierarchieArcs)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(HierarchieNoeuds)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(HierarchieArcsPoidsLourds)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(HierarchieNoeudsPoidsLourds)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
