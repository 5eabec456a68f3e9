/*
 * Decides which arcs carry the relief. Every Retenu is first cleared, then every road arc is set
 * to 1. With the minimal-modes option, two passes swap a retained arc for a faster minimal-mode
 * arc joining the same pair of end codes. Unretained arcs of the accompanying mode are then marked
 * 2. When both high-speed rail and motorway are ticked, motorway arcs are settled against the
 * high-speed arcs of their pair. One TIndexPaires, built after the road marking, serves both
 * passes and that tie-break.
 */
#include "relief/selection_relief.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <unordered_map>
#include <vector>

#include "model/modele.h"
#include "model/progression.h"
#include "relief/vitesses_modes.h"

namespace {

const char* const kPremierPassage = "Selectionne les arcs minimaux...";
const char* const kSecondPassage = "Selectionne les arcs minimaux (second passage)...";
const char* const kDepartage = "Départage le TGV et l'autoroute...";

// The arcs of each unordered pair of end codes, in index order. A candidate
// for an arc is only ever an arc of its own pair, and the plain scans take
// the first in index order: walking the pair's arcs in that order finds the
// same one without looking at the rest of the graph.
class TIndexPaires {
 public:
  // ordre_ holds the arc numbers 1..n. debut_ and fin_, indexed by arc number, give the range of
  // positions of that arc's pair within ordre_.
  explicit TIndexPaires(const std::vector<TArc>& arcs, int32_t n) : debut_(n + 1), fin_(n + 1), ordre_(n) {
    std::iota(ordre_.begin(), ordre_.end(), 1);
    auto cle = [&](int32_t i) {
      const TArc& a = arcs[i];
      return std::pair{std::min(a.dblCodeDe, a.dblCodeVers), std::max(a.dblCodeDe, a.dblCodeVers)};
    };
    // The stable sort keeps index order inside a pair, so Premier returns the lowest-numbered arc
    // it accepts.
    std::stable_sort(ordre_.begin(), ordre_.end(), [&](int32_t a, int32_t b) { return cle(a) < cle(b); });
    // For example, arcs 1 (A,B), 2 (C,D) and 3 (B,A) sort to 1, 3, 2. Arcs 1 and 3 get positions
    // [0,2) and arc 2 gets [2,3).
    for (int32_t k = 0; k < n;) {
      int32_t f = k + 1;
      while (f < n && cle(ordre_[f]) == cle(ordre_[k])) ++f;
      for (int32_t p = k; p < f; ++p) {
        debut_[ordre_[p]] = k;
        fin_[ordre_[p]] = f;
      }
      k = f;
    }
  }
  // The arcs joining the same pair as arc i, arc i among them.
  template <class F>
  int32_t Premier(int32_t i, F accepte) const {
    for (int32_t p = debut_[i]; p < fin_[i]; ++p)
      if (accepte(ordre_[p])) return ordre_[p];
    // 0 means no match, since arcs are numbered from 1.
    return 0;
  }

 private:
  std::vector<int32_t> debut_, fin_, ordre_;
};

void Passe(TModele& m, int32_t n, const TIndexPaires& index, TVitesses& vitesse, const char* message) {
  const TRelief& r = m.Relief;
  auto estMinimal = [&](int16_t mode) {
    return mode == r.ModeMinimalRelief1 || mode == r.ModeMinimalRelief2 || mode == r.ModeMinimalRelief3;
  };
  const std::string texte = message;
  TProgressionParPourcent progression(m, n, texte);
  for (int32_t i = 1; i <= n; ++i) {
    progression.Rapporte(i);
    if (m.Arcs[i].Retenu != 1) continue;
    const float v = vitesse(m.Arcs[i].Mode);
    const int32_t j = index.Premier(i, [&](int32_t k) {
      const TArc& a = m.Arcs[k];
      // A candidate must be unretained, of a minimal mode and strictly faster. Arc i is retained,
      // so it never matches itself.
      return a.Retenu != 1 && estMinimal(a.Mode) && vitesse(a.Mode) > v;
    });
    // The faster arc takes the relief and arc i is released. An arc retained this way, but met
    // earlier in the same pass, can only be swapped again in the second pass.
    if (j != 0) {
      m.Arcs[j].Retenu = 1;
      m.Arcs[i].Retenu = 0;
    }
  }
}

}  // namespace

void SelectionneArcsMinimauxRelief(TModele& m) {
  const TOptions& o = m.Options;
  TRelief& r = m.Relief;
  // The loops never go past the arc array, whatever NbArcs says.
  const int32_t n = std::min<int32_t>(m.NbArcs, static_cast<int32_t>(m.Arcs.size()) - 1);
  for (int32_t i = 1; i <= n; ++i) m.Arcs[i].Retenu = 0;

  const bool minimaux = o.chkRModesMinimaux == 1;
  if (minimaux) {
    // The slots fill in the order the options are ticked, and unused ones stay 0. With only
    // motorway ticked, slot 1 is the motorway and slots 2 and 3 are 0.
    std::array<int16_t, 3> slots{};
    std::size_t k = 0;
    if (o.chkRTGV == 1) slots[k++] = m.ModeTGV220().Code;
    if (o.chkRAutoroute == 1) slots[k++] = m.ModeAutoRoute110VI().Code;
    if (o.chkRTrain == 1) slots[k++] = m.ModeCorail110().Code;
    r.ModeMinimalRelief1 = slots[0];
    r.ModeMinimalRelief2 = slots[1];
    r.ModeMinimalRelief3 = slots[2];
  }

  const int16_t routes[] = {m.ModeRoute70VI().Code,         m.ModeRoute60VI().Code,
                            m.ModeRoute50VI().Code,         m.ModeVoieExpress90VI().Code,
                            m.ModeVoieRapideUrbaine65VI().Code, m.ModeArtereUrbaine50VI().Code,
                            m.ModeBoulevard35VI().Code,     m.ModeRue25VI().Code};
  for (int32_t i = 1; i <= n; ++i)
    if (std::find(std::begin(routes), std::end(routes), m.Arcs[i].Mode) != std::end(routes)) m.Arcs[i].Retenu = 1;

  if (minimaux && n > 0) {
    const TIndexPaires index(m.Arcs, n);
    TVitesses vitesse(m);
    Passe(m, n, index, vitesse, kPremierPassage);
    Passe(m, n, index, vitesse, kSecondPassage);

    const int16_t tgv = m.ModeTGV220().Code;
    const int16_t autoroute = m.ModeAutoRoute110VI().Code;
    // The high-speed mode accompanies when it is ticked; otherwise the motorway does.
    const int16_t accompagne = o.chkRTGV == 1 ? tgv : o.chkRAutoroute == 1 ? autoroute : int16_t{0};
    if (o.chkRTGV == 1 || o.chkRAutoroute == 1)
      for (int32_t i = 1; i <= n; ++i)
        if (m.Arcs[i].Mode == accompagne && m.Arcs[i].Retenu == 0) m.Arcs[i].Retenu = 2;

    if (o.chkRTGV == 1 && o.chkRAutoroute == 1) {
      const std::string texte = kDepartage;
      TProgressionParPourcent progression(m, n, texte);
      for (int32_t i = 1; i <= n; ++i) {
        progression.Rapporte(i);
        // With high-speed rail ticked, the accompanying mode is high-speed rail, so unretained
        // motorway arcs are still 0 here.
        if (m.Arcs[i].Mode != autoroute || m.Arcs[i].Retenu != 0) continue;
        m.Arcs[i].Retenu = 2;
        // Any high-speed arc of the pair, retained or not, takes the relief from the motorway arc.
        const int32_t j = index.Premier(i, [&](int32_t k) { return m.Arcs[k].Mode == tgv; });
        if (j != 0) {
          m.Arcs[i].Retenu = 0;
          m.Arcs[j].Retenu = 1;
        }
      }
    }
  }
  // Reports completion under the tie-break text even when the tie-break did not run.
  AfficheProgression(m, m.NbArcs, m.NbArcs, kDepartage);
}
