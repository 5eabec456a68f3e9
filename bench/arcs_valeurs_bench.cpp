// Times each drawing of arc-value file 1 over 100000 records on the
// generated network of 15000 nodes and 100000 arcs, on a surface that keeps
// nothing, and a full redraw of the network with the arcs in node colours.
//
//   arcs_valeurs_bench [benchmark flags]
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <random>

#include "../tests/support/reseau_genere.h"
#include "display/initialisation.h"
#include "display/redessin.h"
#include "model/chargement.h"
#include "model/modele.h"
#include "model/modes.h"
#include "thematic/attractions.h"
#include "thematic/commandes_valeurs.h"
#include "thematic/couleurs_noeuds.h"
#include "thematic/flux.h"
#include "thematic/surfaces_flux.h"

#include "plateforme_muette.h"
#include "surface_muette.h"

namespace fs = std::filesystem;

namespace {

constexpr int kNbNoeuds = 15000, kNbArcs = 100000, kNbRecords = 100000;

// One loaded network for every benchmark: the load is not what is timed.
struct TBanc {
  // The dummy platform is declared before the model so it exists when the model is built from it;
  // ima and imaVec receive every drawing through the pointers set below, which stay valid because
  // the bench is never destroyed before the program ends.
  TPlateformeMuette plateforme;
  TModele m{plateforme};
  TSurfaceMuette ima, imaVec;
  TBanc() {
    // The generated files live only until ChargeGraphe has read them; the folder is removed right
    // after the load.
    const fs::path dossier = fs::temp_directory_path() / "vyr_bench_arcs_valeurs";
    fs::create_directories(dossier);
    const TReseauGenere r = EcritReseauGenere(dossier.string(), kNbNoeuds, kNbArcs);
    InitialiseModes(m);
    InitialiseAffichage(m);
    m.FichierNoeuds = r.FichierNoeuds;
    m.FichierArcs = r.FichierArcs;
    ChargeGraphe(m);
    fs::remove_all(dossier);
    m.Affichage.Ima = &ima;
    m.Affichage.ImaVec = &imaVec;
    m.Menus.Coche("menImageVectorielle", false);
    InstalleCommandesValeurs(m);
    // Nodes sit on a grid of 122 columns 8 pixels apart: node 245 lands at x = 1 + (245 % 122) * 8
    // = 9, y = 1 + (245 / 122) * 8 = 17, and 15000 nodes fill 123 rows.
    for (int32_t k = 1; k <= m.NbNoeuds; ++k) {
      m.Noeuds[k].XEcran = static_cast<float>(1 + k % 122 * 8);
      m.Noeuds[k].YEcran = static_cast<float>(1 + k / 122 * 8);
      m.Noeuds[k].Dessine = true;
    }
    // Five classes of width 200 cover 0 to 1000, with red rising by 40 a class; record values run
    // from -100 to 1099, so some fall outside every class.
    m.Affichage.NbClasses = 5;
    for (int k = 1; k <= 5; ++k)
      m.Affichage.Classes[k] = {200.0f * (k - 1), 200.0f * k, RGB(40 * k, 0, 0), static_cast<float>(k)};
  }
  // Records between random nodes, a reverse for one in four, a code of no
  // node for one in fifty; values of either sign with repeats.
  void Records() {
    // With a fixed seed, each call rebuilds identical records, so every timed drawing starts from
    // the same slot whatever the drawing before changed in it.
    std::mt19937 g(27);
    TValeurs& v = m.Valeurs;
    // Entry 0 is left empty; records use indices 1 to kNbRecords.
    v.ArcsVal1.assign(kNbRecords + 1, TArcValeur{});
    v.NbArcsVal1 = kNbRecords;
    for (int i = 1; i <= kNbRecords; ++i) {
      TArcValeur& a = v.ArcsVal1[i];
      // Record i - 1 is odd, so it is never a multiple of 50 and has real nodes at both ends;
      // record 100 is reversed and then loses its end below.
      if (i % 4 == 0) {
        a.IndiceDe = v.ArcsVal1[i - 1].IndiceVers;
        a.IndiceVers = v.ArcsVal1[i - 1].IndiceDe;
      } else {
        // 15000 nodes fit in int16_t, so the cast keeps the index.
        a.IndiceDe = static_cast<int16_t>(1 + g() % m.NbNoeuds);
        a.IndiceVers = static_cast<int16_t>(1 + g() % m.NbNoeuds);
      }
      // Records 50, 100, 150 and so on get end index 0 and code 9e9.
      if (i % 50 == 0) a.IndiceVers = 0;
      a.dblCodeDe = m.Noeuds[a.IndiceDe].Code;
      a.dblCodeVers = a.IndiceVers == 0 ? 9e9 : m.Noeuds[a.IndiceVers].Code;
      a.Valeur = static_cast<double>(static_cast<int>(g() % 1200) - 100);
      a.Affiche = true;
    }
  }
};

// The bench is built on the first call, before any timed loop, and then shared by all benchmarks.
TBanc& Banc() {
  static TBanc banc;
  return banc;
}

// Records are rebuilt with timing paused, so only the drawing is measured; reading somme_ keeps
// the drawing from being optimised away.
void Dessin(benchmark::State& state, const std::function<void(TModele&)>& dessin) {
  TBanc& b = Banc();
  for (auto _ : state) {
    state.PauseTiming();
    b.Records();
    state.ResumeTiming();
    dessin(b.m);
    benchmark::DoNotOptimize(b.ima.somme_);
  }
}

void BM_ClassesArcs(benchmark::State& s) {
  Dessin(s, [](TModele& m) {
    TrieArcVal1(m);
    AfficheClassesArcs(m);
  });
}
void BM_FluxNonOrientes(benchmark::State& s) { Dessin(s, AfficheFluxNonOrientes); }
void BM_FluxOrientes(benchmark::State& s) {
  Dessin(s, [](TModele& m) {
    MarqueFluxReciproques(m);
    AfficheFluxOrientes(m);
    AfficheAfflux(m);
  });
}
void BM_FluxEtModes(benchmark::State& s) {
  Dessin(s, [](TModele& m) {
    TrieArcVal1(m);
    AfficheFluxEtModes(m);
  });
}
void BM_SurfacesFlux(benchmark::State& s) {
  Dessin(s, [](TModele& m) {
    TSurfacesFlux surfaces = AffecteSurfacesFlux(m);
    TrieSurfacesFlux(surfaces);
    AfficheSurfacesFlux(m, surfaces);
  });
}
void BM_Attractions(benchmark::State& s) {
  Dessin(s, [](TModele& m) {
    // MaximumFlux is set to zero before each run, so no iteration inherits the maximum left by the
    // previous one.
    m.Valeurs.MaximumFlux = 0;
    AfficheAttractions(m);
  });
}
void BM_AutoAttractions(benchmark::State& s) { Dessin(s, AfficheAutoAttractions); }
void BM_Probabilites(benchmark::State& s) { Dessin(s, AfficheProbabilites); }

BENCHMARK(BM_ClassesArcs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FluxNonOrientes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FluxOrientes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FluxEtModes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SurfacesFlux)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Attractions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutoAttractions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Probabilites)->Unit(benchmark::kMillisecond);

// Every mode present drawn, each arc split by the classes of its two nodes
// read from a per-node table held in shuffled order.
void BM_RedessinCouleursNoeuds(benchmark::State& state) {
  TBanc& b = Banc();
  TModele& m = b.m;
  std::mt19937 g(111);
  auto& v = m.Valeurs.ValeursNoeuds;
  // Entry k holds node k with a value from 0 to 999; the shuffle starts after entry 0, so table
  // order no longer follows node index.
  v.assign(static_cast<std::size_t>(m.NbNoeuds) + 1, TNoeudValeur{});
  for (int32_t k = 1; k <= m.NbNoeuds; ++k) v[k].Indice = static_cast<int16_t>(k), v[k].Valeur = float(g() % 1000);
  std::shuffle(v.begin() + 1, v.end(), g);
  m.Menus.Coche("menCouleursNoeuds", true);
  // Options go back to their defaults, and then only the modes present are redrawn.
  m.Options = TOptions{};
  m.Options.chkRedessTousModesRoute = 0;
  m.Options.chkRedessModesPrésents = 1;
  for (auto _ : state) {
    RedessineCarte(m);
    benchmark::DoNotOptimize(b.ima.somme_);
  }
  // The menu is unchecked again, so the shared bench is not left in node-colour mode.
  m.Menus.Coche("menCouleursNoeuds", false);
  state.counters["modes"] = m.Recensement.NbModesPresents;
}
BENCHMARK(BM_RedessinCouleursNoeuds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
