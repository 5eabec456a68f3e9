/*
 * Builds and edits a node's direction table, a flat cell array in which row l starts at l ×
 * (NbColonnesDirections + 1). Each row's column 1 keeps the earliest departure, and its stops fill
 * columns 2 onward from the left. Rows are opened at the end and deleted by moving the later rows
 * up. A stop goes into the row's first empty cell, or into a new column that widens every row and
 * replaces the array, so cell references must be taken after any addition. FusionneDirections uses
 * these to drop or merge overlapping rows.
 */
#include "timetables/directions.h"

#include <algorithm>

namespace {

constexpr int32_t kLignesInitiales = 30;

}  // namespace

void ReinitialiseTable(TTableCorrespondances& t) {
  t.NbColonnesDirections = 1;
  t.NbDirections = 0;
  // Rows 0 to 30 of columns 0 and 1; stop columns from 2 on are added later by
  // AjouteNoeudDirection.
  t.Cellules.assign(static_cast<std::size_t>(kLignesInitiales + 1) * 2, TCelluleCorrespondance{});
}

int32_t OuvreDirection(TTableCorrespondances& t) {
  const int32_t ligne = ++t.NbDirections;
  // Grown to exactly rows 0..ligne at the current width.
  if (ligne >= t.NbLignes())
    t.Cellules.resize(static_cast<std::size_t>(ligne + 1) * static_cast<std::size_t>(t.NbColonnesDirections + 1));
  // Emptied even when the row was already allocated.
  for (int32_t c = 0; c <= t.NbColonnesDirections; ++c) t.Cellule(ligne, c) = TCelluleCorrespondance{};
  return ligne;
}

int32_t ColonneNoeud(const TTableCorrespondances& t, int32_t ligne, int32_t noeud) {
  for (int32_t c = 2; c <= t.NbColonnesDirections; ++c) {
    const int32_t n = t.Cellule(ligne, c).Noeud;
    if (n == noeud) return c;
    // The stops are packed from the left: the first empty cell ends them.
    if (n == 0) return 0;
  }
  return 0;
}

bool DirectionContientNoeud(const TTableCorrespondances& t, int32_t ligne, int32_t noeud) {
  return noeud != 0 && ColonneNoeud(t, ligne, noeud) != 0;
}

bool DirectionContientNoeudActif(const TTableCorrespondances& t, int32_t ligne, int32_t noeud) {
  const int32_t c = noeud != 0 ? ColonneNoeud(t, ligne, noeud) : 0;
  return c != 0 && !t.Cellule(ligne, c).Terminus;
}

int32_t TrouveDirectionDuNoeud(const TTableCorrespondances& t, int32_t noeud) {
  int32_t trouvee = 0, nombre = 0;
  for (int32_t l = 1; l <= t.NbDirections; ++l)
    if (DirectionContientNoeud(t, l, noeud)) trouvee = l, ++nombre;
  // A node held by rows 2 and 5 gives -2.
  return nombre <= 1 ? trouvee : -nombre;
}

int32_t CompteNoeudsDirection(const TTableCorrespondances& t, int32_t ligne) {
  int32_t n = 0;
  // Unlike ColonneNoeud, every cell is counted, not only those before the first empty one.
  for (int32_t c = 2; c <= t.NbColonnesDirections; ++c)
    if (t.Cellule(ligne, c).Noeud != 0) ++n;
  return n;
}

int32_t AjouteNoeudDirection(TTableCorrespondances& t, int32_t ligne, int32_t noeud) {
  for (int32_t c = 2; c <= t.NbColonnesDirections; ++c) {
    if (t.Cellule(ligne, c).Noeud == 0) {
      t.Cellule(ligne, c).Noeud = noeud;
      return c;
    }
  }
  // Every row gets the new column, empty; the cells keep their places.
  const std::size_t avant = static_cast<std::size_t>(t.NbColonnesDirections + 1);
  const std::size_t apres = avant + 1;
  const std::size_t lignes = static_cast<std::size_t>(t.NbLignes());
  // Widening from 3 to 4 columns moves row 2's cells from offset 6 to offset 8.
  std::vector<TCelluleCorrespondance> cellules(lignes * apres);
  for (std::size_t l = 0; l < lignes; ++l)
    std::copy_n(t.Cellules.begin() + static_cast<std::ptrdiff_t>(l * avant), avant,
                cellules.begin() + static_cast<std::ptrdiff_t>(l * apres));
  t.Cellules = std::move(cellules);
  const int32_t c = ++t.NbColonnesDirections;
  t.Cellule(ligne, c).Noeud = noeud;
  return c;
}

void ReunitDirections(TTableCorrespondances& t, int32_t ligne, int32_t cible) {
  // Read up front: an added column moves the cells.
  std::vector<int32_t> noeuds;
  for (int32_t c = 2; c <= t.NbColonnesDirections; ++c)
    if (const int32_t n = t.Cellule(ligne, c).Noeud; n != 0) noeuds.push_back(n);
  for (const int32_t n : noeuds)
    if (!DirectionContientNoeud(t, cible, n)) AjouteNoeudDirection(t, cible, n);
  // Taken only after the additions, because a widening replaces the array and would leave an
  // earlier reference dangling.
  int16_t& premier = t.Cellule(cible, 1).PremierDepart;
  premier = std::min(premier, t.Cellule(ligne, 1).PremierDepart);
}

void SupprimeDirection(TTableCorrespondances& t, int32_t ligne) {
  const std::size_t largeur = static_cast<std::size_t>(t.NbColonnesDirections + 1);
  const auto debut = [&](int32_t l) { return t.Cellules.begin() + static_cast<std::ptrdiff_t>(l * largeur); };
  std::copy(debut(ligne + 1), debut(t.NbDirections + 1), debut(ligne));
  // A direction opened later under this number must not inherit its stops.
  std::fill(debut(t.NbDirections), debut(t.NbDirections + 1), TCelluleCorrespondance{});
  --t.NbDirections;
}

void FusionneDirections(TTableCorrespondances& t) {
  if (t.NbDirections < 2) return;
  std::vector<int32_t> noeuds;
  std::vector<bool> actifs;
  // From the last row down: a deletion moves only the rows after i, which are already handled.
  for (int32_t i = t.NbDirections; i >= 1; --i) {
    noeuds.clear();
    actifs.clear();
    for (int32_t c = 2; c <= t.NbColonnesDirections; ++c) {
      const TCelluleCorrespondance& cellule = t.Cellule(i, c);
      if (cellule.Noeud == 0) break;
      noeuds.push_back(cellule.Noeud);
      actifs.push_back(!cellule.Terminus);
    }
    bool contenue = false;
    int32_t rejoint = 0;
    for (int32_t j = 1; j < i; ++j) {
      // toutes: every stop of i runs on in j. une: some stop running on in i also runs on in j. A
      // row with no stops counts as contained in any earlier row and is deleted.
      bool toutes = true, une = false;
      for (std::size_t k = 0; k < noeuds.size(); ++k) {
        const bool active = DirectionContientNoeudActif(t, j, noeuds[k]);
        toutes = toutes && active;
        une = une || (active && actifs[k]);
      }
      contenue = contenue || toutes;
      if (une) rejoint = j;
    }
    if (contenue) {
      SupprimeDirection(t, i);
    } else if (rejoint != 0) {
      ReunitDirections(t, i, rejoint);
      SupprimeDirection(t, i);
    }
  }
}
