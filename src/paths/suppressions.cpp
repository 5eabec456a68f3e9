#include "paths/suppressions.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "model/modele.h"
#include "model/progression.h"
#include "paths/memoire.h"
#include "platform/plateforme_silencieuse.h"

namespace {

// Beyond this each run is long and shares its own passes among the
// processors, and the copies of the model would weigh.
constexpr int32_t kNoeudsMaxCopies = 1000;

// What a removal made on a copy hands back to the calling thread.
struct TResultat {
  bool pret = false;
  bool bon = false;
  double valeur = 0;
  std::vector<TSerieCalculs::TTotal> totaux;
  std::vector<std::string> panneau;  // the texts of the message panel, in turn
};

// Threads for the removals, 0 when they are made on the model itself.
int NbFils(const TModele& m, int32_t nb) {
  if (m.NbNoeuds > kNoeudsMaxCopies) return 0;
  int fils = m.CalculChemins.FilsHierarchies;
  if (fils <= 0) fils = static_cast<int>(std::thread::hardware_concurrency());
  fils = std::min(fils, static_cast<int>(nb));
  // The whole program's memory bounds what one copy of the model takes.
  const std::uint64_t copie = MemoireOccupee();
  while (fils >= 2 && (copie == 0 || !MemoireSuffisante(m, copie * static_cast<std::uint64_t>(fils)))) --fils;
  return fils >= 2 ? fils : 0;
}

// The progress of removal i of nb. The window repaints once per element
// removed; the user's input waits, so no other command starts inside the
// hierarchy.
void AnnonceSuppression(TModele& m, int32_t nb, int32_t i, const std::string& libelle) {
  AfficheTempsDeCalcul(m, nb, i, libelle);
  m.Plateforme.TraiteEvenementsAffichage();
}

bool UnesApresLesAutres(TModele& m, int32_t premiere, int32_t nb, const std::string& libelle,
                        const TSuppression& suppression, std::vector<double>& valeurs) {
  for (int32_t i = premiere; i <= nb; ++i) {
    AnnonceSuppression(m, nb, i, libelle);
    if (!suppression(m, i, valeurs[static_cast<std::size_t>(i)])) return false;
  }
  return true;
}

}  // namespace

bool ParcourtSuppressions(TModele& m, int32_t nb, const std::string& libelle, const TSuppression& suppression,
                          std::vector<double>& valeurs) {
  const int fils = NbFils(m, nb);
  if (fils == 0) return UnesApresLesAutres(m, 1, nb, libelle, suppression, valeurs);

  // The copies are taken before any thread starts; m is not touched again
  // until they have all stopped.
  std::vector<std::unique_ptr<TPlateformeSilencieuse>> plateformes;
  std::vector<std::unique_ptr<TModele>> copies;
  for (int k = 0; k < fils; ++k) {
    plateformes.push_back(std::make_unique<TPlateformeSilencieuse>());
    copies.push_back(std::make_unique<TModele>(m, *plateformes.back()));
  }
  std::vector<TResultat> resultats(static_cast<std::size_t>(nb) + 1);
  std::mutex verrou;
  std::condition_variable fini;
  std::atomic<int32_t> suivante{1};
  std::atomic<bool> arret{false};

  int32_t i = 1;
  {
    std::vector<std::jthread> threads;
    for (int k = 0; k < fils; ++k) {
      threads.emplace_back([&, k] {
        TModele& w = *copies[static_cast<std::size_t>(k)];
        TPlateformeSilencieuse& p = *plateformes[static_cast<std::size_t>(k)];
        for (int32_t j; !arret && (j = suivante++) <= nb;) {
          p.Oublie();
          w.Progression.Serie.Totaux.clear();
          TResultat r;
          try {
            r.bon = suppression(w, j, r.valeur) && !p.AParle();
          } catch (...) {
            r.bon = false;
          }
          r.totaux = std::move(w.Progression.Serie.Totaux);
          r.panneau = p.TextesPanneau5();
          r.pret = true;
          // After a failure the copy may hold half a removal: the thread stops.
          const bool bon = r.bon;
          {
            std::lock_guard<std::mutex> g(verrou);
            resultats[static_cast<std::size_t>(j)] = std::move(r);
          }
          fini.notify_all();
          if (!bon) {
            arret = true;
            return;
          }
        }
      });
    }
    // Taken in order, as the removals made one after the other would show them.
    for (; i <= nb; ++i) {
      AnnonceSuppression(m, nb, i, libelle);
      TResultat r;
      {
        std::unique_lock<std::mutex> g(verrou);
        fini.wait(g, [&] { return resultats[static_cast<std::size_t>(i)].pret; });
        r = std::move(resultats[static_cast<std::size_t>(i)]);
      }
      if (!r.bon) break;
      AjouteTotauxSerie(m.Progression.Serie, r.totaux);
      for (const std::string& texte : r.panneau) m.Plateforme.TextePanneau(5, texte);
      valeurs[static_cast<std::size_t>(i)] = r.valeur;
      m.CalculChemins.SommeCheminsMinimaux = r.valeur;
    }
    arret = true;
  }
  // What a path run leaves on the window, as the runs on m would have.
  if (i > 1) {
    Appelle(m.ServicesChargement.ChangeEtatEdition, "Rien");
    m.Souris.SelectionNoeudsCM = true;
  }
  return i > nb || UnesApresLesAutres(m, i, nb, libelle, suppression, valeurs);
}
