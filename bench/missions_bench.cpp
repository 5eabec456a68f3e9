// The train runs on the generated network of 15000 nodes and 87500 arcs
// (4000 trains of ten stops): the rebuild of one train from its fifth leg,
// by train number and by the walk, should take under 20 ms; "Retarder" on
// the whole train with its rebuild under 50 ms.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "../tests/support/reseau_horaire_routier.h"
#include "../tests/support/vitesses_modes.h"
#include "editing/clic_carte.h"
#include "model/modele.h"
#include "model/modes.h"
#include "model/modes_noeuds.h"
#include "timetables/horaires_arcs.h"
#include "timetables/index_horaires.h"
#include "timetables/missions.h"
#include "timetables/reconstitution_mission.h"

#include "plateforme_muette.h"

namespace {

// Confirms every selection, and answers the minutes asked in turn: ten
// later, then ten earlier, so the train comes back where it was.
class TPlateformeMinutes : public TPlateformeMuette {
 public:
  bool plusTard = false;
  TReponse MsgBox(const std::string&, TBoutons, TIcone, const std::string&) override { return TReponse::OK; }
  std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
    plusTard = !plusTard;
    return plusTard ? "10" : "-10";
  }
};

struct TReseau {
  TPlateformeMinutes plateforme;
  TModele m{plateforme};
  explicit TReseau(bool numeros) {
    InitialiseModes(m);
    FixeVitessesDesNoms(m);
    GenereReseauHoraireRoutier(m, numeros);
    DefinitOrientationArcs(m);
    InstalleEditeurs(m);
    InstalleMissions(m);
    m.Options.chkHorairesIdTrains = numeros ? 1 : 0;
    m.Dialogues.ModifArcs.listeModes.Elements = {"Corail 110"};
    m.Dialogues.ModifArcs.listeModes.Selection = 0;
    // The fifth leg of the first train: stations 5 and 6 of the first line.
    constexpr int32_t kGare5 = 13005;
    m.Editeurs.ModifArcs.listeOrigines = kGare5;
    m.Editeurs.ModifArcs.listeDestinations = kGare5 + 1;
    AfficheHorairesArc(m);
    HorairesArcs_ListeHoraires_Click(m, 0);
    ReconstitueMission(m);  // the indices, built once for the graph
  }
};

void Reconstitue(benchmark::State& etat, bool numeros) {
  TReseau r(numeros);
  for (auto _ : etat) ReconstitueMission(r.m);
  etat.counters["lignes"] = static_cast<double>(r.m.Missions.frmMissions.ListeMissions.Lignes.size());
  etat.counters["arcs"] = r.m.NbArcs;
}

void Retarde(benchmark::State& etat, bool numeros) {
  TReseau r(numeros);
  for (auto _ : etat) {
    for (TLigneHoraire& l : r.m.Missions.frmMissions.ListeMissions.Lignes) l.Selectionnee = true;
    frmMissions_BtnAvancer_Click(r.m);
  }
  etat.counters["lignes"] = static_cast<double>(r.m.Missions.frmMissions.ListeMissions.Lignes.size());
}

}  // namespace

BENCHMARK_CAPTURE(Reconstitue, ParNumero, true)->Name("ReconstitueMission/ParNumero")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Reconstitue, ParMarche, false)->Name("ReconstitueMission/ParMarche")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Retarde, ParNumero, true)->Name("Retarder/ParNumero")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Retarde, ParMarche, false)->Name("Retarder/ParMarche")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
