/*
 * Applies one node renumbering to the node indices held in the value records, and builds the
 * renumbering for a single removed node.
 */
#include "editing/renumerotation_noeuds.h"

#include "model/modele.h"

namespace {

int16_t Indice16(const TRenumerotationNoeuds& r, int16_t v) { return static_cast<int16_t>(r.Applique(v)); }

void RenumeroteArcsValeurs(std::vector<TArcValeur>& records, int32_t nb, const TRenumerotationNoeuds& r) {
  // Bounded by both the record count and the vector size, since row 0 is unused.
  const int32_t n = std::min<int32_t>(nb, static_cast<int32_t>(records.size()) - 1);
  for (int32_t i = 1; i <= n; ++i) {
    TArcValeur& a = records[static_cast<std::size_t>(i)];
    a.IndiceDe = Indice16(r, a.IndiceDe);
    a.IndiceVers = Indice16(r, a.IndiceVers);
  }
}

}  // namespace

TRenumerotationNoeuds RenumerotationSansNoeud(int32_t nbNoeuds, int32_t k) {
  TRenumerotationNoeuds r;
  r.NbAncien = nbNoeuds;
  r.NbSupprimes = 1;
  r.Nouveau.resize(static_cast<std::size_t>(nbNoeuds) + 1, 0);
  // With nbNoeuds = 4 and k = 2, Nouveau becomes {0, 1, 0, 2, 3}.
  for (int32_t v = 1; v <= nbNoeuds; ++v) r.Nouveau[static_cast<std::size_t>(v)] = v < k ? v : (v == k ? 0 : v - 1);
  return r;
}

void RenumeroteValeurs(TModele& m, const TRenumerotationNoeuds& r) {
  TValeurs& v = m.Valeurs;
  RenumeroteArcsValeurs(v.ArcsVal1, v.NbArcsVal1, r);
  RenumeroteArcsValeurs(v.ArcsVal2, v.NbArcsVal2, r);
  for (std::size_t p = 1; p < v.ValeursNoeuds.size(); ++p) {
    TNoeudValeur& n = v.ValeursNoeuds[p];
    const int16_t avant = n.Indice;
    n.Indice = Indice16(r, avant);
    // Only records that named a node now gone are zeroed; records already at 0 keep their value.
    if (avant > 0 && n.Indice == 0) {
      n.Valeur = 0;
      if (p < v.FacteursCercles.size()) v.FacteursCercles[p] = 0;
    }
  }
}
