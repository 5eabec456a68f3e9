// On the generated grid of 15000 nodes and 100000 arc lines: the DXF
// drawing with points, names, circles, 20000 facets and arcs by mode under
// a second; the arc-value polylines with 100000 value records, the tubes of
// six sides and the bands under two seconds each; the class pieces of every
// arc written in one file, and the TLP text, under a second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "export/fichier_dxf.h"
#include "export/graphe_tlp.h"
#include "export/morceaux_dxf.h"
#include "grille_generee.h"

namespace fs = std::filesystem;

namespace {

struct TExportGrille : TGrilleGeneree {
  std::string fichier;
  TExportGrille() : TGrilleGeneree("vyr_bench_export") {
    const fs::path d = fs::temp_directory_path() / "vyr_bench_export_sorties";
    fs::create_directories(d);
    fichier = (d / "dessin.dxf").string();
    m.ExportDXF.FichierDXF = fichier;
    m.Affichage.TypeRelief = "FichierRelief3D";
    m.VitesseReference = 220;
    for (int k = 1; k <= kNbModes; ++k)
      if (m.TableModes[k].Vitesse == 0) m.TableModes[k].Vitesse = 50;
    // Node values in five classes, one record per node.
    m.Affichage.NbClasses = 5;
    for (int k = 1; k <= 5; ++k) m.Affichage.Classes[k] = {float(20 * (k - 1)), float(20 * k), 0, float(k)};
    m.Valeurs.ValeursNoeuds.assign(static_cast<size_t>(m.NbNoeuds) + 1, TNoeudValeur{});
    m.Valeurs.FacteursCercles.assign(static_cast<size_t>(m.NbNoeuds) + 1, 4.0f);
    for (int32_t i = 1; i <= m.NbNoeuds; ++i) {
      m.Valeurs.ValeursNoeuds[i].Indice = static_cast<int16_t>(m.NbNoeuds + 1 - i);
      m.Valeurs.ValeursNoeuds[i].Valeur = static_cast<float>((i * 37) % 100);
    }
    // One value record per arc, every other one crossed.
    m.Valeurs.ArcsVal1.assign(static_cast<size_t>(m.NbArcs) + 1, TArcValeur{});
    for (int32_t i = 1; i <= m.NbArcs; ++i) {
      TArcValeur& v = m.Valeurs.ArcsVal1[i];
      const TArc& a = m.Arcs[i];
      v.dblCodeDe = i % 2 ? a.dblCodeDe : a.dblCodeVers;
      v.dblCodeVers = i % 2 ? a.dblCodeVers : a.dblCodeDe;
      v.IndiceDe = a.IndiceDe, v.IndiceVers = a.IndiceVers;
      v.Valeur = (i % 150) - 20;
      v.Epaisseur = 1;
      v.Couleur = static_cast<TCouleur>(i * 2654435761u);
    }
    m.Valeurs.NbArcsVal1 = m.NbArcs;
    // 20000 facets over the first nodes.
    m.Relief.SommetsRelief.assign(static_cast<size_t>(m.NbNoeuds) + 1, TSommetRelief{});
    for (int32_t i = 1; i <= m.NbNoeuds; ++i)
      m.Relief.SommetsRelief[i] = {m.Noeuds[i].X, m.Noeuds[i].Y, float(i % 7)};
    m.Relief.FacettesRelief.assign(20001, TFacette{});
    for (int32_t i = 1; i <= 20000; ++i)
      m.Relief.FacettesRelief[i] = {i % 14000 + 1, i % 14000 + 2, i % 14000 + 3, 0, 0, 0, 0};
    m.Relief.NbFacettesRelief = 20000;
  }
  ~TExportGrille() { fs::remove_all(fs::temp_directory_path() / "vyr_bench_export_sorties"); }
};

void Exporte(benchmark::State& state, void (*regle)(TSortieDXF&)) {
  TExportGrille g;
  TSortieDXF& s = g.m.ExportDXF.SortieDXF;
  regle(s);
  for (auto _ : state) benchmark::DoNotOptimize(EcritFichierDXF(g.m));
}

}  // namespace

static void BM_DXFCompletParModes(benchmark::State& state) {
  Exporte(state, [](TSortieDXF& s) {
    s.CocheNoeud[0] = s.CocheNoms = s.cochecircle = s.CocheArcs = s.Coche3DFace = true;
    s.Rayon = TRayonDXF::FonctionNoeudVal;
  });
}
BENCHMARK(BM_DXFCompletParModes)->Unit(benchmark::kMillisecond);

static void BM_DXFArcValeurCouleurModes(benchmark::State& state) {
  Exporte(state, [](TSortieDXF& s) {
    s.CocheArcs = true;
    s.OptionArcs = TOptionArcsDXF::ArcValCouleurModes;
  });
}
BENCHMARK(BM_DXFArcValeurCouleurModes)->Unit(benchmark::kMillisecond);

static void BM_DXFCouleurDesNoeuds(benchmark::State& state) {
  Exporte(state, [](TSortieDXF& s) {
    s.CocheArcs = true;
    s.OptionArcs = TOptionArcsDXF::ArcValeurBiColor;
  });
}
BENCHMARK(BM_DXFCouleurDesNoeuds)->Unit(benchmark::kMillisecond);

static void BM_DXFTubes(benchmark::State& state) {
  Exporte(state, [](TSortieDXF& s) {
    s.CocheArcs = true;
    s.Objet = TObjetDXF::TroisDTubes;
  });
}
BENCHMARK(BM_DXFTubes)->Unit(benchmark::kMillisecond);

static void BM_DXFBandes(benchmark::State& state) {
  Exporte(state, [](TSortieDXF& s) {
    s.CocheArcs = true;
    s.Objet = TObjetDXF::TroisDFaces;
  });
}
BENCHMARK(BM_DXFBandes)->Unit(benchmark::kMillisecond);

// Every arc cut and kept, then the one file of pieces.
static void BM_MorceauxDeClasses(benchmark::State& state) {
  TExportGrille g;
  for (auto _ : state) {
    g.m.DessinArcs.NbMorceauxArcs = 0;
    for (int32_t i = 1; i <= g.m.NbArcs; ++i)
      TraceArcCouleursClasses(g.m, g.m.Arcs[i].IndiceDe, g.m.Arcs[i].IndiceVers);
    benchmark::DoNotOptimize(g.m.DessinArcs.NbMorceauxArcs);
  }
}
BENCHMARK(BM_MorceauxDeClasses)->Unit(benchmark::kMillisecond);

static void BM_GrapheTLP(benchmark::State& state) {
  TExportGrille g;
  const std::string chemin = (fs::temp_directory_path() / "vyr_bench_export_sorties" / "g000.tlp").string();
  for (auto _ : state) benchmark::DoNotOptimize(EcritGrapheTLP(g.m, chemin));
}
BENCHMARK(BM_GrapheTLP)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
