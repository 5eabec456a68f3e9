// The node editor on the generated network of 15000 nodes and 100000 arcs:
// a creation and a deletion each refill the node lists, project the nodes
// again, relink the arcs and redraw. Each should answer well under a second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "../tests/support/reseau_genere.h"
#include "editing/clic_carte.h"
#include "editing/etat_modif_noeuds.h"
#include "editing/modif_noeuds.h"
#include "model/chargement.h"
#include "model/modele.h"
#include "model/modes.h"

#include "plateforme_muette.h"

namespace fs = std::filesystem;

namespace {

struct TEditeurCharge {
  TPlateformeMuette plateforme;
  TModele m{plateforme};
  TEtatModifNoeuds& e = m.Editeurs.ModifNoeuds;
  TEditeurCharge() {
    const fs::path dossier = fs::temp_directory_path() / "vyr_bench_modif_noeuds";
    fs::create_directories(dossier);
    const TReseauGenere r = EcritReseauGenere(dossier.string(), 15000, 100000);
    InitialiseModes(m);
    m.FichierNoeuds = r.FichierNoeuds;
    m.FichierArcs = r.FichierArcs;
    m.Eliminations.SansMessageElimNoeud = true;
    InstalleEditeurs(m);
    ChargeGraphe(m);
    fs::remove_all(dossier);
  }
};

void Saisit(TEtatModifNoeuds& e) {
  e.Texte1 = "VilleNouvelle";
  e.Texte2 = "9999999";
  e.Texte3 = "0";
  e.Texte4 = e.Texte5 = e.Texte6 = "1";
}

// Each round creates the node and deletes it again; only the step named is timed.
void Creation(benchmark::State& etat) {
  TEditeurCharge t;
  for (auto _ : etat) {
    Saisit(t.e);
    ModifNoeuds_btnCréerNoeud_Click(t.m, t.e);
    etat.PauseTiming();
    Saisit(t.e);
    ModifNoeuds_btnSupprimerNoeud_Click(t.m, t.e);
    etat.ResumeTiming();
  }
}

void Suppression(benchmark::State& etat) {
  TEditeurCharge t;
  for (auto _ : etat) {
    etat.PauseTiming();
    Saisit(t.e);
    ModifNoeuds_btnCréerNoeud_Click(t.m, t.e);
    Saisit(t.e);
    etat.ResumeTiming();
    ModifNoeuds_btnSupprimerNoeud_Click(t.m, t.e);
  }
}

}  // namespace

BENCHMARK(Creation)->Name("CreationNoeud")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Suppression)->Name("SuppressionNoeud")->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
