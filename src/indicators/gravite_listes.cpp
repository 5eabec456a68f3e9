/*
 * Builds the attraction values of chosen nodes for display from MatAttractions, which must already
 * be computed. RemplisAV stacks up to three nodes' lists of pairs into m.Valeurs.ListeFlux.
 * RemplisNV puts one node's values into ValeursIndicateur. The eight variants of each differ only
 * in their TGenre: sent or received, absolute or percent, and with or without the node's own
 * attraction.
 */
#include "indicators/gravite_listes.h"

#include <vector>

#include "model/modele.h"

namespace {

struct TGenre {
  bool Recu;        // pairs (i, k) rather than (k, i)
  bool Relatif;     // percent of the node's total
  bool HorsAutoAtt; // own attraction out of the total, own pair 0
};

// The values of node k's list, 0..N, used from 1.
std::vector<double> ValeursDuNoeud(const TModele& m, int32_t k, TGenre g) {
  const auto& a = m.Gravite.Resultats.MatAttractions;
  const int32_t n = m.NbNoeuds;
  auto valeur = [&](int32_t i) { return g.Recu ? a(i, k) : a(k, i); };
  std::vector<double> v(static_cast<std::size_t>(n) + 1, 0.0);
  double total = 0;
  if (g.Relatif) {
    for (int32_t i = 1; i <= n; ++i) total += valeur(i);
    // a(k, k) is the same entry whichever way the pairs run.
    if (g.HorsAutoAtt) total -= a(k, k);
  }
  for (int32_t i = 1; i <= n; ++i) {
    if (!g.Relatif)
      v[i] = valeur(i);
    else if (total != 0)
      v[i] = 100 * valeur(i) / total;
  }
  if (g.HorsAutoAtt) v[k] = 0;
  return v;
}

// A zero node is skipped. The first real node resets the list to N+1 empty entries, and each node
// adds N entries after base. With N=4 and nodes 5, 0, 9, node 5 fills entries 1..4, node 9 fills
// 5..8, and NbFlux is 8. With all three zero, the list and NbFlux stay as they were.
void RemplisAV(TModele& m, int32_t k1, int32_t k2, int32_t k3, TGenre g) {
  auto& liste = m.Valeurs.ListeFlux;
  const int32_t n = m.NbNoeuds;
  int32_t base = 0;
  for (int32_t k : {k1, k2, k3}) {
    if (k == 0) continue;
    if (base == 0) liste.assign(static_cast<std::size_t>(n) + 1, TArcValeur{});
    liste.resize(static_cast<std::size_t>(base + n) + 1);
    const std::vector<double> v = ValeursDuNoeud(m, k, g);
    for (int32_t i = 1; i <= n; ++i) {
      TArcValeur& r = liste[static_cast<std::size_t>(base + i)];
      r = TArcValeur{};
      r.IndiceDe = static_cast<int16_t>(g.Recu ? i : k);
      r.IndiceVers = static_cast<int16_t>(g.Recu ? k : i);
      r.Valeur = v[i];
    }
    base += n;
    m.Valeurs.NbFlux = base;
  }
  // The flow index is reset on every call, since the list it indexed may have changed.
  m.CalculChemins.IndexFlux = TIndexFlux{};
}

void RemplisNV(TModele& m, int32_t k, TGenre g) { m.CalculChemins.ValeursIndicateur = ValeursDuNoeud(m, k, g); }

constexpr TGenre kAbsGen{false, false, false}, kAbsGenHors{false, false, true}, kAbsRes{true, false, false},
    kAbsResHors{true, false, true}, kRelGen{false, true, false}, kRelGenHors{false, true, true},
    kRelRes{true, true, false}, kRelResHors{true, true, true};

}  // namespace

void RemplisAVAttAbsGen(TModele& m, int32_t a, int32_t b, int32_t c) { RemplisAV(m, a, b, c, kAbsGen); }
void RemplisAVAttAbsGenHorsAutoAtt(TModele& m, int32_t a, int32_t b, int32_t c) { RemplisAV(m, a, b, c, kAbsGenHors); }
void RemplisAVAttAbsRes(TModele& m, int32_t a, int32_t b, int32_t c) { RemplisAV(m, a, b, c, kAbsRes); }
void RemplisAVAttAbsResHorsAutoAtt(TModele& m, int32_t a, int32_t b, int32_t c) { RemplisAV(m, a, b, c, kAbsResHors); }
void RemplisAVAttRelGen(TModele& m, int32_t a, int32_t b, int32_t c) { RemplisAV(m, a, b, c, kRelGen); }
void RemplisAVAttRelGenHorsAutoAtt(TModele& m, int32_t a, int32_t b, int32_t c) { RemplisAV(m, a, b, c, kRelGenHors); }
void RemplisAVAttRelRes(TModele& m, int32_t a, int32_t b, int32_t c) { RemplisAV(m, a, b, c, kRelRes); }
void RemplisAVAttRelResHorsAutoAtt(TModele& m, int32_t a, int32_t b, int32_t c) { RemplisAV(m, a, b, c, kRelResHors); }

void RemplisNVAttAbsGen(TModele& m, int32_t k) { RemplisNV(m, k, kAbsGen); }
void RemplisNVAttAbsGenHorsAutoAtt(TModele& m, int32_t k) { RemplisNV(m, k, kAbsGenHors); }
void RemplisNVAttAbsRes(TModele& m, int32_t k) { RemplisNV(m, k, kAbsRes); }
void RemplisNVAttAbsResHorsAutoAtt(TModele& m, int32_t k) { RemplisNV(m, k, kAbsResHors); }
void RemplisNVAttRelGen(TModele& m, int32_t k) { RemplisNV(m, k, kRelGen); }
void RemplisNVAttRelGenHorsAutoAtt(TModele& m, int32_t k) { RemplisNV(m, k, kRelGenHors); }
void RemplisNVAttRelRes(TModele& m, int32_t k) { RemplisNV(m, k, kRelRes); }
void RemplisNVAttRelResHorsAutoAtt(TModele& m, int32_t k) { RemplisNV(m, k, kRelResHors); }

// Column sums of the attractions, as in CalculeSommesAttractionsAbsolues, but written to
// ValeursIndicateur and summed in node order.
void RemplisNVSomAttAbs(TModele& m) {
  const auto& a = m.Gravite.Resultats.MatAttractions;
  const int32_t n = m.NbNoeuds;
  std::vector<double>& v = m.CalculChemins.ValeursIndicateur;
  v.assign(static_cast<std::size_t>(n) + 1, 0.0);
  for (int32_t i = 1; i <= n; ++i)
    for (int32_t j = 1; j <= n; ++j) v[i] += a(j, i);
}
