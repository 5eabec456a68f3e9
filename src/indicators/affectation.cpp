#include "indicators/affectation.h"

#include "indicators/commandes_gravite.h"
#include "model/modele.h"
#include "model/progression.h"
#include "paths/recuperation.h"

void AffecteAttractions(TModele& m) {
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

void menDémarrage_Click(TModele& m) {
  if (!GraviteDuGrapheCalculee(m, "Affectation")) return;
  TSablier sablier(m.Plateforme);
  // A path run leaves the direct arcs only in MatPrec: the walks need
  // every pair's predecessor.
  if (!AssureTracesCheminsMinimaux(m)) return;
  AffecteAttractions(m);
}
