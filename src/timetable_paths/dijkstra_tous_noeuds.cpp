// The timetable searches from or to every node as the program runs them.
// The origins are taken in turn by a few threads, each search with its own
// arrays and each thread with its own candidate list, so that nothing a
// search writes is shared but its own row (or column) of path slots. The
// origins go by batches: all of a batch searched, then its records
// numbered, origin by origin, as the plain loop numbers them, then traced.
// A thread never waits for one other origin: on a busy machine a thread
// put aside would hold up all the others.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "model/classes_modes.h"
#include "model/modele.h"
#include "model/progression.h"
#include "paths/pool_calcul.h"
#include "timetable_paths/candidats_rapides.h"
#include "timetable_paths/dijkstra_horaire.h"
#include "timetable_paths/dijkstra_traces.h"
#include "timetable_paths/enregistrements_chemins.h"

namespace {

// What the search of one origin left, kept until its tracing.
struct TResultat {
  std::vector<char> fixes;
  std::vector<int32_t> heures;
  std::vector<TPredecesseurHoraire> predecesseurs;
  int32_t nouveaux = 0;  // records its tracing adds
  bool cherche = false;
};

// The searches of a batch are kept whole until their tracings; a batch is
// held to this many bytes of search arrays.
constexpr std::size_t kOctetsParLot = std::size_t{64} << 20;

bool TousNoeudsParalleles(TModele& m, int32_t t, TSensRecherche sens, int nbFils) {
  const bool avant = sens == TSensRecherche::DepuisNoeud;
  const TLettresModes lettres(m);
  if (!lettres.Complet()) return CalculeDijkstraTousNoeudsEnSerie(m, t, sens, false);
  const TReglesModes regles(m);
  TCheminsHoraires& h = m.CheminsHoraires;
  const int32_t n = m.NbNoeuds;
  std::vector<int32_t> origines;
  for (int32_t i = 1; i <= n; ++i)
    if (avant ? ExisteDepartDuNoeud(m, i, t) : ExisteArriveeAuNoeud(m, i, t)) origines.push_back(i);
  const auto nb = static_cast<int32_t>(origines.size());
  if (nb == 0) {
    AfficheProgression(m, 0, 0, kMessageDijkstraTousNoeuds);
    return true;
  }
  // Room for the worst case before any thread writes: the pool must not
  // move under them.
  const auto plafond =
      static_cast<std::size_t>(h.DernierEnregistrementChemin) + static_cast<std::size_t>(nb) * (n - 1) + 1;
  if (h.EnregistrementsChemins.size() < plafond) h.EnregistrementsChemins.resize(plafond);

  const int voulus = nbFils > 0 ? nbFils : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  TPoolCalcul fils(std::min(voulus, nb));
  const TRangCandidat rang =
      !avant ? TRangCandidat::Depart : RechercheMulticritere(m) ? TRangCandidat::Multicritere : TRangCandidat::Arrivee;
  std::vector<std::unique_ptr<TFileCandidats>> files(static_cast<std::size_t>(fils.NbFils()));
  std::vector<std::unique_ptr<TSequencesTrace>> sequences(static_cast<std::size_t>(fils.NbFils()));
  const std::size_t octetsOrigine = (static_cast<std::size_t>(n) + 1) * (sizeof(char) + sizeof(int32_t) + sizeof(TPredecesseurHoraire));
  const auto parLot = static_cast<int32_t>(std::clamp<std::size_t>(kOctetsParLot / octetsOrigine,
                                                                   4 * static_cast<std::size_t>(fils.NbFils()),
                                                                   static_cast<std::size_t>(nb)));
  std::vector<TResultat> lot(static_cast<std::size_t>(std::min(parLot, nb)));

  std::atomic<int32_t> echec{std::numeric_limits<int32_t>::max()};  // first origin stopped by a time
  std::mutex verrou;
  std::exception_ptr erreur;
  auto note = [&](int32_t p) {
    int32_t e = echec.load();
    while (p < e && !echec.compare_exchange_weak(e, p)) {
    }
  };
  auto protege = [&](int32_t p, auto&& calcul) {
    try {
      calcul();
      return true;
    } catch (const TDepassementHeures&) {
      note(p);
    } catch (...) {
      std::lock_guard<std::mutex> garde(verrou);
      if (!erreur) erreur = std::current_exception();
      note(p);
    }
    return false;
  };
  int32_t annoncees = 0;
  auto annonce = [&](int32_t jusqua) {
    for (; annoncees < jusqua; ++annoncees) AfficheProgression(m, n, origines[annoncees], kMessageDijkstraTousNoeuds);
  };
  // Runs f(p) for the origins debut..fin - 1, taken in turn by the threads.
  auto partage = [&](int32_t debut, int32_t fin, auto&& f) {
    std::atomic<int32_t> suivante{debut};
    fils.Execute([&](int numero) {
      for (int32_t p; (p = suivante.fetch_add(1)) < fin;) f(numero, p);
    });
  };

  int64_t premier = h.DernierEnregistrementChemin + 1;
  int32_t dernierCherche = -1;  // position in `lot` of the last origin
  for (int32_t debut = 0; debut < nb && debut <= echec.load() && !erreur; debut += parLot) {
    const int32_t fin = std::min(nb, debut + parLot);
    partage(debut, fin, [&](int numero, int32_t p) {
      if (numero == 0) annonce(p + 1);
      TResultat& r = lot[static_cast<std::size_t>(p - debut)];
      r.cherche = false;
      if (p > echec.load()) return;
      auto& file = files[static_cast<std::size_t>(numero)];
      r.cherche = protege(p, [&] {
        if (!file) file = std::make_unique<TFileCandidats>(n, rang);
        const TRechercheHoraire e{r.fixes, r.heures, r.predecesseurs};
        const int32_t o = origines[static_cast<std::size_t>(p)];
        avant ? RechercheDepuisNoeud(m, e, *file, regles, o, t) : RechercheVersNoeud(m, e, *file, regles, o, t);
        r.nouveaux = NbNouveauxChemins(m, r.heures, r.predecesseurs, o, sens);
      });
    });
    // Each origin's records follow those of the origins before it.
    std::vector<int64_t> premiers(static_cast<std::size_t>(fin - debut));
    for (int32_t p = debut; p < fin; ++p) {
      const TResultat& r = lot[static_cast<std::size_t>(p - debut)];
      premiers[static_cast<std::size_t>(p - debut)] = premier;
      if (r.cherche) premier += r.nouveaux;
    }
    partage(debut, fin, [&](int numero, int32_t p) {
      const TResultat& r = lot[static_cast<std::size_t>(p - debut)];
      if (!r.cherche || p > echec.load()) return;
      protege(p, [&] {
        auto& s = sequences[static_cast<std::size_t>(numero)];
        if (!s) s = std::make_unique<TSequencesTrace>(m, lettres, regles);
        const int32_t o = origines[static_cast<std::size_t>(p)];
        const auto indice = static_cast<int32_t>(premiers[static_cast<std::size_t>(p - debut)]);
        avant ? TraceCheminsDepuisNoeud(m, r.heures, r.predecesseurs, o, indice, *s)
              : TraceCheminsVersNoeud(m, r.heures, r.predecesseurs, o, indice, *s);
      });
    });
    if (fin == nb) dernierCherche = fin - 1 - debut;
  }
  if (erreur) std::rethrow_exception(erreur);

  h.DernierEnregistrementChemin = static_cast<int32_t>(premier - 1);
  auto& predecesseurs = avant ? h.PredecesseursDepart : h.PredecesseursArrivee;
  auto noteRecherche = [&](int32_t o) {
    h.NbCandidats = 0;
    h.NoeudRecherche = o;
    h.SensRecherche = sens;
    h.HeureRecherche = t;
    h.GrapheRecherche = OrigineGrapheCourant(m);
  };
  if (const int32_t p = echec.load(); p < nb) {
    // As the loop one node after the other stops at that origin.
    const int32_t o = origines[static_cast<std::size_t>(p)];
    annonce(p + 1);
    noteRecherche(o);
    DebuteRecherche({h.NoeudsFixes, h.HeuresNoeuds, predecesseurs}, n, o, t);
    AbandonneCalculHoraire(m);
    AfficheProgression(m, 0, 0, kMessageDijkstraTousNoeuds);
    return false;
  }
  annonce(nb);
  TResultat& dernier = lot[static_cast<std::size_t>(dernierCherche)];
  noteRecherche(origines.back());
  h.NoeudsFixes = std::move(dernier.fixes);
  h.HeuresNoeuds = std::move(dernier.heures);
  predecesseurs = std::move(dernier.predecesseurs);
  AfficheProgression(m, 0, 0, kMessageDijkstraTousNoeuds);
  return true;
}

}  // namespace

bool CalculeDijkstraDepuisTousNoeuds(TModele& m, int32_t t, int nbFils) {
  return TousNoeudsParalleles(m, t, TSensRecherche::DepuisNoeud, nbFils);
}

bool CalculeDijkstraVersTousNoeuds(TModele& m, int32_t t, int nbFils) {
  return TousNoeudsParalleles(m, t, TSensRecherche::VersNoeud, nbFils);
}
