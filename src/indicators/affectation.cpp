#include "indicators/affectation.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "indicators/commandes_gravite.h"
#include "model/modele.h"
#include "model/progression.h"
#include "paths/recuperation.h"

namespace {

// Each node's possible predecessors: the other ends of its arcs, either
// way. Entries debut[v] .. debut[v + 1] - 1 of `voisins`, and the same
// positions of the compact table hold the loads of the steps into v.
struct TPasCompacts {
  std::vector<int64_t> debut;
  std::vector<int32_t> voisins;
  std::vector<float> charges;
  // Steps between nodes that no arc joins, should a matrix hold one: their
  // places in `charges`, after those of the arcs.
  std::unordered_map<int64_t, int32_t> autres;

  explicit TPasCompacts(const TModele& m) {
    const int32_t n = m.NbNoeuds;
    std::vector<std::pair<int32_t, int32_t>> paires;  // (later node, predecessor)
    paires.reserve(2 * static_cast<std::size_t>(std::max(m.NbArcs, 0)));
    for (int32_t k = 1; k <= m.NbArcs && k < static_cast<int32_t>(m.Arcs.size()); ++k) {
      const int32_t a = m.Arcs[k].IndiceDe, b = m.Arcs[k].IndiceVers;
      if (a < 1 || a > n || b < 1 || b > n || a == b) continue;
      paires.emplace_back(b, a);
      paires.emplace_back(a, b);
    }
    std::sort(paires.begin(), paires.end());
    paires.erase(std::unique(paires.begin(), paires.end()), paires.end());
    debut.assign(static_cast<std::size_t>(n) + 2, 0);
    for (const auto& p : paires) ++debut[p.first + 1];
    for (std::size_t v = 1; v < debut.size(); ++v) debut[v] += debut[v - 1];
    voisins.reserve(paires.size());
    for (const auto& p : paires) voisins.push_back(p.second);
    charges.assign(voisins.size(), 0.0f);
  }

  // The place of the step from u to v in `charges`; a step no arc makes
  // gets a place of its own at its first use.
  int32_t Place(int32_t v, int32_t u) {
    for (int64_t k = debut[v]; k < debut[v + 1]; ++k)
      if (voisins[k] == u) return static_cast<int32_t>(k);
    const auto [p, nouveau] = autres.try_emplace(static_cast<int64_t>(v) << 32 | static_cast<uint32_t>(u),
                                                 static_cast<int32_t>(charges.size()));
    if (nouveau) charges.push_back(0.0f);
    return p->second;
  }
};

}  // namespace

void AffecteAttractionsSimple(TModele& m) {
  const int32_t n = m.NbNoeuds;
  const auto& a = m.Gravite.Resultats.MatAttractions;
  const auto& prec = m.Chemins.MatPrec;
  const auto& chemins = m.Chemins.CheMin;
  TMatriceDense<float>& flux = m.CalculChemins.MatFluxOD;
  flux.Dimensionne(static_cast<std::size_t>(n), 0.0f);
  for (int32_t i = 1; i <= n; ++i) {
    AfficheProgression(m, n, i, "Affectation...");
    for (int32_t j = 1; j <= n; ++j) {
      if (j == i || EstSansChemin(chemins(i, j).Valeur)) continue;
      const double attraction = a(i, j);
      int32_t v = j;
      for (int32_t pas = 0; pas < n && v != i; ++pas) {
        const int32_t u = prec(i, v).Precedent;
        if (u < 1 || u > n) break;
        float& cellule = flux(v, u);
        cellule = static_cast<float>(static_cast<double>(cellule) + attraction);
        v = u;
      }
    }
  }
}


void AffecteAttractions(TModele& m) {
  // The loads gather in a table of the steps a path can take, a few per
  // node, that stays in cache where the dense matrix would not; each
  // node's step on the tree of an origin is placed once for all the walks
  // from that origin. The sums are made in the order of the plain walks.
  const int32_t n = m.NbNoeuds;
  const auto& a = m.Gravite.Resultats.MatAttractions;
  const auto& prec = m.Chemins.MatPrec;
  const auto& chemins = m.Chemins.CheMin;
  TPasCompacts pas(m);
  std::vector<int32_t> precedent(static_cast<std::size_t>(n) + 1), place(static_cast<std::size_t>(n) + 1);
  for (int32_t i = 1; i <= n; ++i) {
    AfficheProgression(m, n, i, "Affectation...");
    for (int32_t v = 1; v <= n; ++v) {
      const int32_t u = prec(i, v).Precedent;
      precedent[v] = u;
      place[v] = u >= 1 && u <= n ? pas.Place(v, u) : -1;
    }
    float* charges = pas.charges.data();
    for (int32_t j = 1; j <= n; ++j) {
      if (j == i || EstSansChemin(chemins(i, j).Valeur)) continue;
      const double attraction = a(i, j);
      int32_t v = j;
      for (int32_t k = 0; k < n && v != i; ++k) {
        const int32_t u = precedent[v];
        if (u < 1 || u > n) break;
        float& cellule = charges[place[v]];
        cellule = static_cast<float>(static_cast<double>(cellule) + attraction);
        v = u;
      }
    }
  }
  TMatriceDense<float>& flux = m.CalculChemins.MatFluxOD;
  flux.Dimensionne(static_cast<std::size_t>(n), 0.0f);
  for (int32_t v = 1; v <= n; ++v)
    for (int64_t k = pas.debut[v]; k < pas.debut[v + 1]; ++k) flux(v, pas.voisins[k]) = pas.charges[k];
  for (const auto& [cle, k] : pas.autres)
    flux(static_cast<std::size_t>(cle >> 32), static_cast<std::size_t>(cle & 0xFFFFFFFF)) = pas.charges[k];
}

void menDémarrage_Click(TModele& m) {
  if (!GraviteDuGrapheCalculee(m, "Affectation")) return;
  TSablier sablier(m.Plateforme);
  // A path run leaves the direct arcs only in MatPrec: the walks need
  // every pair's predecessor.
  if (!AssureTracesCheminsMinimaux(m)) return;
  AffecteAttractions(m);
}
