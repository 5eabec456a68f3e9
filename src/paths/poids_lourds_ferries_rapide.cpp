// The heavy-goods passes over ferry networks without the joins that cannot
// store anything. The joins are still made one by one in the plain order,
// by the same code; what is left out is only what that code would refuse:
//  - a join whose parts already sum, with the rules' least due, to more than
//    the stored value: a trip is never shorter than its parts, and a trip
//    without crossing over 270 minutes takes at least a break, over 600 a
//    daily rest too;
//  - from the second pass on, a join none of whose three pairs (i -> k,
//    k -> j, i -> j) changed since the same join of the previous pass
//    refused it or stored it: it reads what it read then, and refuses.
// The bound is tested on whole rows at once, in single precision with
// margins wider than every rounding, so it only leaves out joins the plain
// test refuses as well.
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <vector>

#include "paths/jonctions_pl.h"

namespace {

// What a join needs of a pair as a leg, kept up to date at each store.
struct TLegsPLRapides {
  // Sum of the parts of the leg as read now; +inf when the pair has no
  // path (a join through it is skipped), NaN when a part is negative (the
  // bound says nothing).
  TMatriceDense<float> Somme;
  // 1 when the leg does not cross, so that the rest rule applies to the
  // plain sum of two such legs.
  TMatriceDense<float> SansTraversee;
  // The stored value, NaN outside 0..1e9, where the bound is not used.
  TMatriceDense<float> Stocke;
  // When the pair last changed, ((pass - 1) x N + k) x (N + 1) + i for row
  // i of step k; 0 before the first pass. Per row, the latest of its pairs.
  TMatriceDense<int32_t> Marque;
  std::vector<int32_t> MarqueLigne;
  // The joins of the row to make.
  std::vector<uint8_t> AFaire;
};

constexpr float kSansCheminRapide = 32000.0f;
// Steps beyond this are no longer told apart: every join is then made.
constexpr int32_t kMarqueMaximale = 1 << 30;

void LitPairePLRapide(TEtatPL& e, TLegsPLRapides& l, int32_t a, int32_t b) {
  const double stocke = e.c.CheMinPL(a, b).Valeur;
  const TJambePL j = LitJambePL(e, a, b);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  if (stocke >= kSansCheminRapide)
    l.Somme(a, b) = std::numeric_limits<float>::infinity();
  else
    l.Somme(a, b) = PartiesPositivesPL(j) ? static_cast<float>(SommePartiesPL(j)) : nan;
  l.SansTraversee(a, b) = j.NbTraversees == 0 ? 1.0f : 0.0f;
  l.Stocke(a, b) = stocke >= 0 && stocke < 1e9 ? static_cast<float>(stocke) : nan;
}

// Marks the joins of row i from column debut on that may store something.
// A pair's bound t is the sum of the parts less 2e-5 of it, below the
// plain test's own margin and every rounding of the sums; the rule's least
// due is added on t, below the true plain time; the comparison leaves
// 1e-6 of either side, more than the rounding of the figures and the
// hundredth's own margin.
void MarqueJointsPLRapides(TLegsPLRapides& l, int32_t i, int32_t k, int32_t debut, int32_t n, float sx, float nx,
                           bool toutSale, int32_t t0) {
  const float* sk = l.Somme.Ligne(k);
  const float* nk = l.SansTraversee.Ligne(k);
  const float* vi = l.Stocke.Ligne(i);
  const int32_t* mi = l.Marque.Ligne(i);
  const int32_t* mk = l.Marque.Ligne(k);
  uint8_t* a = l.AFaire.data();
  for (int32_t j = debut; j <= n; ++j) {
    const float t = (sx + sk[j]) * 0.99998f;
    const float du = nx * nk[j] * ((t > 270.0f ? 45.0f : 0.0f) + (t > 600.0f ? 540.0f : 0.0f));
    const float borne = t + du;
    const bool exclu = borne * (1.0f - 1e-6f) > vi[j] * (1.0f + 1e-6f) + 1e-6f;
    const bool sale = toutSale | (mi[j] >= t0) | (mk[j] >= t0);
    a[j] = static_cast<uint8_t>(sale & !exclu);
  }
}

}  // namespace

std::uint64_t OctetsPassesFerriesPLRapides(int32_t n) {
  const auto cote = static_cast<std::size_t>(n);
  return 3 * TMatriceDense<float>::Octets(cote) + TMatriceDense<int32_t>::Octets(cote) + 8ull * (cote + 1);
}

int32_t PassesFerriesPLRapides(TEtatPL& e, const TEtapePL& avantEtape) {
  TMatricesChemins& c = e.c;
  const int32_t n = static_cast<int32_t>(e.formes.N());
  TLegsPLRapides l;
  try {
    l.Somme.Dimensionne(n);
    l.SansTraversee.Dimensionne(n);
    l.Stocke.Dimensionne(n);
    l.Marque.Dimensionne(n);
    l.MarqueLigne.assign(static_cast<std::size_t>(n) + 1, 0);
    l.AFaire.assign(static_cast<std::size_t>(n) + 1, 0);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  for (int32_t a = 1; a <= n; ++a)
    for (int32_t b = 1; b <= n; ++b) LitPairePLRapide(e, l, a, b);

  return RepetePassesPL(n, avantEtape, [&](int32_t passe, int32_t k) {
    bool change = false;
    for (int32_t i = 1; i <= n; ++i) {
      if (c.CheMinPL(i, k).Valeur >= kSansCheminRapide) continue;
      // Row i of step k: its time, and the same row of the same step in
      // the previous pass. In the first pass every pair counts as changed.
      const int64_t etapeLongue = (int64_t{passe - 1} * n + k) * (n + 1) + i;
      const bool fiable = passe > 1 && etapeLongue < kMarqueMaximale;
      const int32_t etape = etapeLongue < kMarqueMaximale ? static_cast<int32_t>(etapeLongue) : kMarqueMaximale;
      const int32_t t0 = fiable ? static_cast<int32_t>(etapeLongue - int64_t{n} * (n + 1))
                                : std::numeric_limits<int32_t>::min();
      bool toutSale = l.Marque(i, k) >= t0;
      if (!toutSale && l.MarqueLigne[i] < t0 && l.MarqueLigne[k] < t0) continue;
      TJambePL x = LitJambePL(e, i, k);
      MarqueJointsPLRapides(l, i, k, 1, n, l.Somme(i, k), l.SansTraversee(i, k), toutSale, t0);
      for (int32_t j = 1; j <= n; ++j) {
        if (!l.AFaire[j] || !JoinsJambesPL(e, i, k, j, x)) continue;
        change = true;
        LitPairePLRapide(e, l, i, j);
        l.Marque(i, j) = etape;
        l.MarqueLigne[i] = etape;
        // A new leg i -> k: the rest of the row is judged on it.
        if (j == k && j < n) {
          toutSale = true;
          MarqueJointsPLRapides(l, i, k, j + 1, n, l.Somme(i, k), l.SansTraversee(i, k), toutSale, t0);
        }
      }
    }
    return change;
  });
}
