// The timetable searches from or to every node as the program runs them.
// The origins are taken in turn by a few threads, each with its own search
// arrays and candidate list, so that nothing a search writes is shared but
// its own row (or column) of path slots and its own records. Each origin
// traces straight after its search into a range of records of its own, as
// many as it could need (one per other node), the pool having room for the
// worst case; once all are done, the records are moved down in origin order
// to where the plain loop numbers them, and the slots follow. A thread never
// waits for another origin: on a busy machine a thread put aside would hold
// up all the others.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "model/classes_modes.h"
#include "model/modele.h"
#include "model/progression.h"
#include "paths/pool_calcul.h"
#include "timetable_paths/candidats_rapides.h"
#include "timetable_paths/dijkstra_exact.h"
#include "timetable_paths/dijkstra_horaire.h"
#include "timetable_paths/dijkstra_preparation.h"
#include "timetable_paths/dijkstra_traces.h"
#include "timetable_paths/enregistrements_chemins.h"
#include "timetable_paths/etoile_rapide.h"

// What one thread keeps from one origin to the next, and from one run to
// the next: a thread started afresh, and the first touch of the storage it
// takes, cost more than the searches of a small graph.
struct TTravailHoraire {
  std::vector<char> fixes;
  std::vector<int32_t> heures;
  std::vector<TPredecesseurHoraire> predecesseurs;
  TTrajetsHoraires trajets;  // the exact search's only
  std::unique_ptr<TFileCandidats> file;
  std::unique_ptr<TRechercheExacte> exacte;
  std::unique_ptr<TSequencesTrace> sequences;
};

struct TAtelierHoraire {
  int voulus = 0;
  std::unique_ptr<TPoolCalcul> fils;
  std::vector<TTravailHoraire> travaux;
};

namespace {

// The model's threads, as many as asked, with their storage.
TAtelierHoraire& Atelier(TModele& m, int voulus) {
  auto& a = m.CheminsHoraires.Atelier;
  if (!a) a = std::make_shared<TAtelierHoraire>();
  if (!a->fils || a->voulus != voulus) {
    a->fils = std::make_unique<TPoolCalcul>(voulus);
    a->voulus = voulus;
    a->travaux.resize(static_cast<std::size_t>(a->fils->NbFils()));
  }
  return *a;
}

bool TousNoeudsParalleles(TModele& m, int32_t t, TSensRecherche sens, int nbFils) {
  const bool avant = sens == TSensRecherche::DepuisNoeud;
  const TReglesModes regles(m);
  const TLettresModes lettres(m, regles.CodesDesArcs());
  // Letters looked up one after the other, or a star of the other direction
  // or graph, which the plain existence tests would not read: the loop.
  if (!lettres.Complet() || !EtoileCourante(m, sens)) return CalculeDijkstraTousNoeudsEnSerie(m, t, sens, false);
  const int voulus = nbFils > 0 ? nbFils : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  TAtelierHoraire& atelier = Atelier(m, voulus);
  TPoolCalcul& fils = *atelier.fils;
  const TEtoileRapide etoile(m, regles, &fils);
  TCheminsHoraires& h = m.CheminsHoraires;
  const int32_t n = m.NbNoeuds;
  std::vector<int32_t> origines;
  for (int32_t i = 1; i <= n; ++i)
    if (avant ? etoile.ExisteDepart(regles, i, t) : etoile.ExisteArrivee(regles, i, t)) origines.push_back(i);
  const auto nb = static_cast<int32_t>(origines.size());
  if (nb == 0) {
    AfficheProgression(m, 0, 0, kMessageDijkstraTousNoeuds);
    return true;
  }
  // Room for the worst case before any thread writes: the pool must not
  // move under them.
  const int64_t base = static_cast<int64_t>(h.DernierEnregistrementChemin) + 1;
  const int64_t parOrigine = std::max(n - 1, 0);
  const auto plafond = static_cast<std::size_t>(base + nb * parOrigine);
  auto& pool = h.EnregistrementsChemins;
  if (pool.size() < plafond) pool.resize(plafond);
  auto debut = [&](int32_t p) { return static_cast<int32_t>(base + p * parOrigine); };

  const bool exacte = RechercheExacte(m);
  std::optional<TEtoileExacte> etoileExacte;
  if (exacte) etoileExacte.emplace(etoile, regles, n, sens);
  const TRangCandidat rang =
      !avant ? TRangCandidat::Depart : RechercheMulticritere(m) ? TRangCandidat::Multicritere : TRangCandidat::Arrivee;
  for (TTravailHoraire& w : atelier.travaux) {
    if (w.file && (w.file->Rang() != rang || w.file->NbNoeuds() != n)) w.file.reset();
    if (!w.sequences) w.sequences = std::make_unique<TSequencesTrace>(m);
    w.sequences->Lie(lettres, etoile);
  }
  std::vector<int32_t> nouveaux(static_cast<std::size_t>(nb), 0);  // records each origin traced
  TTravailHoraire dernier;  // the last origin's arrays, left in the model

  std::atomic<int32_t> echec{std::numeric_limits<int32_t>::max()};  // first origin stopped by a time
  std::mutex verrou;
  std::exception_ptr erreur;
  auto note = [&](int32_t p) {
    int32_t e = echec.load();
    while (p < e && !echec.compare_exchange_weak(e, p)) {
    }
  };
  int32_t annoncees = 0;
  auto annonce = [&](int32_t jusqua) {
    for (; annoncees < jusqua; ++annoncees) AfficheProgression(m, n, origines[annoncees], kMessageDijkstraTousNoeuds);
  };
  std::atomic<int32_t> suivante{0};
  fils.Execute([&](int numero) {
    TTravailHoraire& w = atelier.travaux[static_cast<std::size_t>(numero)];
    for (int32_t p; (p = suivante.fetch_add(1)) < nb;) {
      if (numero == 0) annonce(p + 1);
      if (p > echec.load()) continue;
      try {
        const int32_t o = origines[static_cast<std::size_t>(p)];
        if (exacte) {
          if (!w.exacte) w.exacte = std::make_unique<TRechercheExacte>();
          w.exacte->Cherche(*etoileExacte, o, t, w.trajets, w.heures, w.fixes, w.predecesseurs);
        } else {
          if (!w.file) w.file = std::make_unique<TFileCandidats>(n, rang);
          if (!w.trajets.EtapeNoeud.empty()) w.trajets = {};
          const TRechercheHoraire e{w.fixes, w.heures, w.predecesseurs};
          avant ? RechercheDepuisNoeud(m, e, *w.file, regles, etoile, o, t)
                : RechercheVersNoeud(m, e, *w.file, regles, etoile, o, t);
        }
        nouveaux[static_cast<std::size_t>(p)] =
            avant ? TraceCheminsDepuisNoeud(m, w.heures, w.predecesseurs, w.trajets, o, debut(p), *w.sequences)
                  : TraceCheminsVersNoeud(m, w.heures, w.predecesseurs, w.trajets, o, debut(p), *w.sequences);
        if (p == nb - 1) {
          dernier.fixes = w.fixes;
          dernier.heures = w.heures;
          dernier.predecesseurs = w.predecesseurs;
          dernier.trajets = w.trajets;
        }
      } catch (const TDepassementHeures&) {
        note(p);
      } catch (...) {
        std::lock_guard<std::mutex> garde(verrou);
        if (!erreur) erreur = std::current_exception();
        note(p);
      }
    }
  });
  if (erreur) std::rethrow_exception(erreur);

  auto& predecesseurs = avant ? h.PredecesseursDepart : h.PredecesseursArrivee;
  auto noteRecherche = [&](int32_t o) { NoteRechercheHoraire(m, o, t, sens); };
  if (const int32_t p = echec.load(); p < nb) {
    // As the loop one node after the other stops at that origin; whatever
    // any origin traced goes.
    const int32_t o = origines[static_cast<std::size_t>(p)];
    annonce(p + 1);
    noteRecherche(o);
    DebuteRecherche({h.NoeudsFixes, h.HeuresNoeuds, predecesseurs}, n, o, t);
    h.DernierEnregistrementChemin = static_cast<int32_t>(plafond) - 1;
    AbandonneCalculHoraire(m);
    AfficheProgression(m, 0, 0, kMessageDijkstraTousNoeuds);
    return false;
  }
  annonce(nb);

  // Each origin's records follow those of the origins before it.
  std::vector<int32_t> places(static_cast<std::size_t>(nb));
  int64_t suivant = base;
  for (int32_t p = 0; p < nb; ++p) {
    places[static_cast<std::size_t>(p)] = static_cast<int32_t>(suivant);
    const int32_t k = nouveaux[static_cast<std::size_t>(p)];
    if (suivant != debut(p) && k > 0)
      std::move(pool.begin() + debut(p), pool.begin() + debut(p) + k, pool.begin() + suivant);
    suivant += k;
  }
  // The records left behind go back to the zeroed state the plain loop
  // leaves past its last record: only those an origin wrote and did not
  // move down.
  for (int32_t p = 0; p < nb; ++p) {
    const int64_t fin = static_cast<int64_t>(debut(p)) + nouveaux[static_cast<std::size_t>(p)];
    const int64_t depuis = std::max<int64_t>(debut(p), suivant);
    if (depuis < fin) std::fill(pool.begin() + depuis, pool.begin() + fin, TEnregistrementChemin{});
  }
  h.DernierEnregistrementChemin = static_cast<int32_t>(suivant - 1);
  auto& slots = m.TablesHoraires.pCheMin;
  std::atomic<int32_t> aRenumeroter{0};
  auto renumerote = [&](int) {
    for (int32_t p; (p = aRenumeroter.fetch_add(1)) < nb;) {
      const int32_t ecart = debut(p) - places[static_cast<std::size_t>(p)];
      const int32_t k = nouveaux[static_cast<std::size_t>(p)];
      if (ecart == 0 || k == 0) continue;
      const int32_t o = origines[static_cast<std::size_t>(p)];
      for (int32_t i = 1; i <= n; ++i) {
        int32_t& r = avant ? slots(o, i, 1) : slots(i, o, 1);
        if (r >= debut(p) && r < debut(p) + k) r -= ecart;
      }
    }
  };
  // A small graph's slots take less than waking the threads.
  constexpr int64_t kCasesSansFils = 1 << 18;
  if (static_cast<int64_t>(nb) * n <= kCasesSansFils) renumerote(0);
  else fils.Execute(renumerote);
  noteRecherche(origines.back());
  h.NoeudsFixes = std::move(dernier.fixes);
  h.HeuresNoeuds = std::move(dernier.heures);
  predecesseurs = std::move(dernier.predecesseurs);
  h.Trajets = std::move(dernier.trajets);
  AfficheProgression(m, 0, 0, kMessageDijkstraTousNoeuds);
  return true;
}

}  // namespace

TPoolCalcul* FilsDesRuns(TModele& m) {
  const auto& a = m.CheminsHoraires.Atelier;
  return a ? a->fils.get() : nullptr;
}

bool CalculeDijkstraDepuisTousNoeuds(TModele& m, int32_t t, int nbFils) {
  return TousNoeudsParalleles(m, t, TSensRecherche::DepuisNoeud, nbFils);
}

bool CalculeDijkstraVersTousNoeuds(TModele& m, int32_t t, int nbFils) {
  return TousNoeudsParalleles(m, t, TSensRecherche::VersNoeud, nbFils);
}
