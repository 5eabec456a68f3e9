#include "paths/comptes_chemins.h"

#include <unordered_map>
#include <vector>

#include "model/progression.h"
#include "paths/indicateurs_communs.h"

namespace {

constexpr const char* kMessageConnexions = "Calcul du nombre de connexions des arc minimaux...";
constexpr const char* kMessageCheminsParArc = "Calcul du nombre de chemins par arc...";

bool MatricesCouvrentLeGraphe(const TModele& m) {
  return CheMinCouvreLeGraphe(m) &&
         (m.NbNoeuds <= 0 || static_cast<int32_t>(m.Chemins.MatPrec.N()) >= m.NbNoeuds);
}

// The nodes of the minimal path from i to j, from j back to i, into
// `noeuds` (reused from pair to pair). False when the pair is skipped or
// its walk does not reach i.
bool RemonteChemin(const TModele& m, int32_t i, int32_t j, std::vector<int32_t>& noeuds) {
  if (m.Noeuds[j].Code == m.Noeuds[i].Code) return false;
  if (!(m.Chemins.CheMin(i, j).Valeur < kPasDeChemin)) return false;
  noeuds.clear();
  const TPredecesseur* precedents = m.Chemins.MatPrec.Ligne(i);
  int32_t k = j;
  // A path visits each node once: a longer chain loops and never ends.
  for (int32_t pas = 0; pas < m.NbNoeuds; ++pas) {
    noeuds.push_back(k);
    k = precedents[k].Precedent;
    if (k == i) {
      noeuds.push_back(i);
      return true;
    }
    if (k <= 0 || k > m.NbNoeuds) return false;
  }
  return false;
}

// The flow list filled as successive additions of 1 to the pair (origin,
// destination) in either orientation would fill it, with an index of the
// pairs met so the list is not searched at every step.
class TCompteurLiens {
 public:
  explicit TCompteurLiens(TValeurs& v) : v_(v) {
    v_.NbFlux = 0;
    v_.ListeFlux.assign(2, TArcValeur{});
  }

  void Ajoute(int32_t origine, int32_t destination) {
    const auto [it, nouveau] = index_.try_emplace(Cle(origine, destination), v_.NbFlux + 1);
    if (!nouveau) {
      v_.ListeFlux[it->second].Valeur += 1;
      return;
    }
    ++v_.NbFlux;
    if (static_cast<int32_t>(v_.ListeFlux.size()) <= v_.NbFlux) v_.ListeFlux.resize(v_.NbFlux + 1);
    TArcValeur& a = v_.ListeFlux[v_.NbFlux];
    a.IndiceDe = static_cast<int16_t>(origine);
    a.IndiceVers = static_cast<int16_t>(destination);
    a.Valeur = 1;
  }

  void AjouteChemin(const std::vector<int32_t>& noeuds) {
    for (std::size_t t = 0; t + 1 < noeuds.size(); ++t) Ajoute(noeuds[t + 1], noeuds[t]);
  }

 private:
  static std::uint64_t Cle(int32_t a, int32_t b) {
    const auto [p, q] = a < b ? std::pair(a, b) : std::pair(b, a);
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p)) << 32) | static_cast<std::uint32_t>(q);
  }

  TValeurs& v_;
  std::unordered_map<std::uint64_t, int32_t> index_;
};

}  // namespace

bool CalculeNombreConnexions(TModele& m) {
  if (!MatricesCouvrentLeGraphe(m)) return RetireValeursIndicateur(m), false;
  std::vector<double>& v = RedimensionneValeursIndicateur(m);
  const int32_t n = m.NbNoeuds;
  std::vector<int32_t> noeuds;
  noeuds.reserve(n + 1);
  for (int32_t i = 1; i <= n; ++i) {
    AfficheProgression(m, n, i, kMessageConnexions);
    for (int32_t j = 1; j <= n; ++j) {
      if (!RemonteChemin(m, i, j, noeuds)) continue;
      for (const int32_t k : noeuds) v[k] += 1;
    }
  }
  return true;
}

bool CompteCheminsParArc(TModele& m) {
  TCompteurLiens compteur(m.Valeurs);
  if (!MatricesCouvrentLeGraphe(m)) return false;
  const int32_t n = m.NbNoeuds;
  std::vector<int32_t> noeuds;
  noeuds.reserve(n + 1);
  for (int32_t i = 1; i <= n; ++i) {
    AfficheProgression(m, n, i, kMessageCheminsParArc);
    for (int32_t j = 1; j <= n; ++j)
      if (RemonteChemin(m, i, j, noeuds)) compteur.AjouteChemin(noeuds);
  }
  return true;
}

bool CompteCheminsParArcDepuisNoeud(TModele& m, int32_t s) {
  TCompteurLiens compteur(m.Valeurs);
  const int32_t n = m.NbNoeuds;
  if (s < 1 || s > n || !MatricesCouvrentLeGraphe(m)) return false;
  AfficheProgression(m, n, 0, kMessageCheminsParArc);
  std::vector<int32_t> noeuds;
  noeuds.reserve(n + 1);
  for (int32_t j = 1; j <= n; ++j)
    if (RemonteChemin(m, s, j, noeuds)) compteur.AjouteChemin(noeuds);
  // The count reports once before its loop; the bar is taken down after it.
  AfficheProgression(m, n, n, kMessageCheminsParArc);
  return true;
}
