// The timetable Floyd passes as the program runs them. Through a given k
// the origins are independent: a composition writes only slot 1 of (i, j)
// and reads (i, k), row k and its own target, and neither (i, k) nor row k
// changes during the step ((k, k) has no slot). The rows are shared among
// threads; the records a step creates wait in their row and are numbered
// after the step in row then column order, as the plain loop takes them.
#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

#include "model/modele.h"
#include "paths/pool_calcul.h"
#include "timetable_paths/compositions_horaires.h"
#include "timetable_paths/floyd_horaire.h"

namespace {

constexpr int32_t kLignesParTranche = 8;

// Row k read once per step: per destination its slots, side by side.
struct TLigneK {
  std::vector<int32_t> Debut;  // 1..N + 1: first position of each destination
  std::vector<TCote> Cotes;
  std::vector<int32_t> Indices;  // record of each position
  // Under the departure constraint, per position, what the first test of
  // a composition reads, in arrays of their own so that the loop over the
  // positions stays short: the arrival is Base + (Masque & arrival at k),
  // the right part leaves at Quitte or later (a permanent part at once).
  std::vector<int32_t> J, Base, Masque, Quitte;
};

// A record created during a step, not yet numbered; slot 1 of its pair
// holds -(position + 1) until then.
struct TNouveau {
  int32_t j = 0;
  TEnregistrementChemin e;
};

// Slot 1 of a pair as the compositions read it: its record and that
// record's two times. A row per origin, side by side, so that the inner
// loop streams through them rather than fetch a slot and a record for
// every destination; the passes keep it in step with the slots and pool.
struct TMeilleur {
  int32_t Indice = 0;  // as slot 1; -(position + 1) for a record of the step not yet numbered
  int16_t Depart = 0;
  int16_t Arrivee = 0;
};

struct TEtatRapide {
  TLigneK ligne;
  std::vector<TMeilleur> meilleurs;  // (N + 1) x (N + 1)
  std::vector<std::vector<TNouveau>> nouveaux;  // per origin
  std::vector<int64_t> ecrits;                  // per origin
  std::mutex verrou;
  std::exception_ptr erreur;
};

template <bool Arrivee>
void LisLigneK(const TModele& m, int32_t k, TLigneK& l) {
  const auto& slots = m.TablesHoraires.pCheMin;
  const auto& nb = m.CheminsHoraires.NbCheminsParPaire;
  const auto& pool = m.CheminsHoraires.EnregistrementsChemins;
  const int32_t n = m.NbNoeuds;
  l.Cotes.clear();
  l.Indices.clear();
  l.J.clear();
  l.Base.clear();
  l.Masque.clear();
  l.Quitte.clear();
  for (int32_t j = 1; j <= n; ++j) {
    l.Debut[j] = static_cast<int32_t>(l.Cotes.size());
    // Under the arrival constraint a pair without a path from k takes no
    // composition, and neither does a right part arriving at or after the
    // reference time: leaving them out changes nothing that is accepted.
    if (Arrivee && slots(k, j, 1) <= 2) continue;
    for (int32_t p = 1; p <= nb(k, j); ++p) {
      const int32_t r = slots(k, j, p);
      const TCote c = CoteDe(m, pool[r]);
      if (Arrivee && !(c.Arrivee < m.HeureReference)) continue;
      l.Cotes.push_back(c);
      l.Indices.push_back(r);
      if constexpr (!Arrivee) {
        l.J.push_back(j);
        l.Base.push_back(c.Permanent ? c.Arrivee - c.Depart : c.Arrivee);
        l.Masque.push_back(c.Permanent ? -1 : 0);
        l.Quitte.push_back(c.Permanent ? std::numeric_limits<int32_t>::max() : c.Depart);
      }
    }
  }
  l.Debut[n + 1] = static_cast<int32_t>(l.Cotes.size());
}

template <bool Arrivee>
int64_t LigneOrigine(TModele& m, int32_t i, int32_t k, TEtatRapide& etat) {
  TCheminsHoraires& h = m.CheminsHoraires;
  const auto& slots = m.TablesHoraires.pCheMin;
  auto& pool = h.EnregistrementsChemins;
  const int32_t n = m.NbNoeuds;
  const int32_t reference = m.HeureReference;
  std::vector<TNouveau>& nouveaux = etat.nouveaux[i];
  const TLigneK& l = etat.ligne;

  // The left parts: slot 1 of (i, k) under the departure constraint, every
  // slot under the arrival one.
  TCote gauches[1];
  std::vector<TCote> gauchesArrivee;
  std::vector<int32_t> indicesGauches;
  if constexpr (Arrivee) {
    const int16_t nbGauche = h.NbCheminsParPaire(i, k);
    if (nbGauche == 0) return 0;
    for (int32_t p = 1; p <= nbGauche; ++p) {
      indicesGauches.push_back(slots(i, k, p));
      gauchesArrivee.push_back(CoteDe(m, pool[slots(i, k, p)]));
    }
  } else {
    const int32_t g = slots(i, k, 1);
    if (g <= 2) return 0;
    gauches[0] = CoteDe(m, pool[g]);
    indicesGauches.push_back(g);
  }
  const TCote* cotesGauches = Arrivee ? gauchesArrivee.data() : gauches;
  const auto nbGauches = static_cast<int32_t>(indicesGauches.size());

  int64_t ecrits = 0;
  TMeilleur* meilleurs = &etat.meilleurs[static_cast<std::size_t>(i) * (n + 1)];
  auto retient = [&](TMeilleur& B, int32_t j, int32_t p, int32_t q, const TComposition& c) {
    if (B.Indice == 1) {
      nouveaux.push_back(TNouveau{j, TEnregistrementChemin{}});
      B.Indice = -static_cast<int32_t>(nouveaux.size());
    }
    TEnregistrementChemin& cible = B.Indice < 0 ? nouveaux[-B.Indice - 1].e : pool[B.Indice];
    EcritComposition(m, cible, pool[indicesGauches[p]], pool[l.Indices[q]], c, i, j, k);
    B.Depart = cible.HeureDepart;
    B.Arrivee = cible.HeureArrivee;
    ++ecrits;
  };
  if constexpr (!Arrivee) {
    // One left part: the positions in order are the destinations in order,
    // each with its slots. Most fail the arrival test, made here first.
    const TCote& L = cotesGauches[0];
    const int32_t arriveeK = L.Arrivee;
    const auto nbPositions = static_cast<int32_t>(l.J.size());
    const int32_t* __restrict destinations = l.J.data();
    const int32_t* __restrict base = l.Base.data();
    const int32_t* __restrict masque = l.Masque.data();
    const int32_t* __restrict quitte = l.Quitte.data();
    for (int32_t q = 0; q < nbPositions; ++q) {
      const int32_t j = destinations[q];
      TMeilleur& B = meilleurs[j];
      const bool avant = (base[q] + (masque[q] & arriveeK) < B.Arrivee) & (quitte[q] >= arriveeK);
      if (!avant || i == j) continue;
      TComposition c;
      if (!ComposeDepart(m, L, l.Cotes[q], B.Arrivee, reference, false, c) || B.Indice == 2) continue;
      retient(B, j, 0, q, c);
    }
    return ecrits;
  }
  for (int32_t j = 1; j <= n; ++j) {
    const int32_t debut = l.Debut[j], fin = l.Debut[j + 1];
    if (debut == fin) continue;
    TMeilleur& B = meilleurs[j];
    for (int32_t p = 0; p < nbGauches; ++p) {
      const TCote& L = cotesGauches[p];
      for (int32_t q = debut; q < fin; ++q) {
        TComposition c;
        if (!ComposeArrivee(m, L, l.Cotes[q], B.Depart, B.Arrivee, B.Indice == 1, reference, i == j, c) ||
            B.Indice == 2)
          continue;
        retient(B, j, p, q, c);
      }
    }
  }
  return ecrits;
}

template <bool Arrivee>
int32_t CalculeFloydHorairesRapide(TModele& m) {
  const int32_t n = m.NbNoeuds;
  TEtatRapide etat;
  etat.ligne.Debut.assign(static_cast<std::size_t>(n) + 2, 0);
  etat.nouveaux.resize(static_cast<std::size_t>(n) + 1);
  etat.ecrits.assign(static_cast<std::size_t>(n) + 1, 0);
  TCheminsHoraires& h = m.CheminsHoraires;
  auto& slots = m.TablesHoraires.pCheMin;
  const auto cote = static_cast<std::size_t>(n) + 1;
  etat.meilleurs.resize(cote * cote);
  PourToutesLesLignes(0, n, [&](int32_t debut, int32_t fin) {
    for (int32_t i = debut; i < fin; ++i)
      for (int32_t j = 0; j <= n; ++j) {
        const int32_t r = slots(i, j, 1);
        const TEnregistrementChemin& e = h.EnregistrementsChemins[static_cast<std::size_t>(r)];
        etat.meilleurs[i * cote + j] = {r, e.HeureDepart, e.HeureArrivee};
      }
  });
  // One set of threads for the whole call: a step is short, starting
  // threads at every k would cost more than the step on small graphs.
  std::unique_ptr<TPoolCalcul> fils;
  if (n > kLignesParTranche) fils = std::make_unique<TPoolCalcul>();

  return EnchaineePassesFloydHoraires(m, Arrivee, [&](int32_t k, int32_t) -> int64_t {
    LisLigneK<Arrivee>(m, k, etat.ligne);
    if (etat.ligne.Cotes.empty()) return 0;
    auto lignes = [&](int32_t debut, int32_t fin) {
      for (int32_t i = debut; i < fin; ++i) {
        try {
          etat.ecrits[i] = LigneOrigine<Arrivee>(m, i, k, etat);
        } catch (...) {
          std::lock_guard<std::mutex> garde(etat.verrou);
          if (!etat.erreur) etat.erreur = std::current_exception();
        }
      }
    };
    if (!fils) {
      lignes(1, n + 1);
    } else {
      std::atomic<int32_t> suivante{1};
      fils->Execute([&](int) {
        for (int32_t debut; (debut = suivante.fetch_add(kLignesParTranche)) <= n;)
          lignes(debut, std::min(debut + kLignesParTranche, n + 1));
      });
    }
    int64_t total = 0;
    for (int32_t i = 1; i <= n; ++i) {
      total += etat.ecrits[i];
      etat.ecrits[i] = 0;
      for (TNouveau& e : etat.nouveaux[i]) {
        const int32_t r = NouvelEnregistrementChemin(h);
        h.EnregistrementsChemins[r] = e.e;
        slots(i, e.j, 1) = r;
        etat.meilleurs[i * cote + e.j].Indice = r;
      }
      etat.nouveaux[i].clear();
    }
    if (etat.erreur) std::rethrow_exception(etat.erreur);
    return total;
  });
}

}  // namespace

int32_t CalculeFloydHorairesDepart(TModele& m) { return CalculeFloydHorairesRapide<false>(m); }
int32_t CalculeFloydHorairesArrivee(TModele& m) { return CalculeFloydHorairesRapide<true>(m); }
