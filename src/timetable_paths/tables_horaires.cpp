/*
 * Files the arcs of one kind into two tables and then measures how deep they got. A permanent link
 * keeps only the smallest value seen for its pair, written to both directions, and marks the
 * pair's count as 1 when it was 0. A timetabled arc takes the next free slot from 2 on in
 * ArcsParPaire, and the pair's NbArcsPaire records the highest slot used. CalculeEpaisseurGraphe
 * then reads those slots back.
 */
#include "timetable_paths/tables_horaires.h"

#include "model/classes_modes.h"
#include "model/modele.h"
#include "platform/texte.h"

namespace {

const char* const kMessageEpaisseur =
    "Erreur dans la création de la matrice des arcs minimaux horaires.\n"
    "Cause possible: graphe trop épais (trop d'arcs horaires entre deux noeuds).\n"
    "Essayez d'augmenter l'épaisseur maximale du graphe, dans les options générales";

void SignaleEpaisseur(TModele& m) {
  m.Message = kMessageEpaisseur;
  m.Plateforme.MsgBox(m.Message, TBoutons::OK);
}

}  // namespace

void RemplitMatriceArcsMinimauxHoraires(TModele& m, const std::string& valuation, const std::string& genre) {
  int32_t premier, dernier;
  std::string texte;
  if (genre == "Arcs") {
    premier = 1;
    dernier = m.NbArcs;
    texte = "Remplis la matrice des arcs minimaux...";
  } else if (genre == "ArcsDéveloppés") {
    premier = m.NbArcs + 1;
    dernier = m.NbArcs + m.NbArcsDeveloppes;
    texte = "Remplis la matrice des arcs minimaux (arcs développés)...";
  } else {
    return;
  }
  auto& mat = m.Chemins.MatArcsMin;
  auto& slots = m.TablesHoraires.ArcsParPaire;
  // Both tables are indexed by node, so only nodes that fit in each of them are filed.
  const auto n = static_cast<int32_t>(std::min(mat.N(), slots.N()));
  // Slot k of a pair exists up to NbPIndMax, and never past the table.
  const int32_t derniereTranche = std::min<int32_t>(m.NbPIndMax, static_cast<int32_t>(slots.S()));
  // The range is cut to the arcs that exist in the array.
  if (dernier >= static_cast<int32_t>(m.Arcs.size())) dernier = static_cast<int32_t>(m.Arcs.size()) - 1;

  for (int32_t a = premier; a <= dernier; ++a) {
    AfficheProgression(m, m.NbArcs, a, texte);
    const TArc& arc = m.Arcs[a];
    const int32_t o = arc.IndiceDe, d = arc.IndiceVers;
    // Index 0 is no node. Such an arc is skipped, as is any end outside the tables.
    if (o == 0 || d == 0) continue;
    if (o < 0 || d < 0 || o > n || d > n) continue;
    const float v = valuation == "Distance" ? arc.Longueur : arc.Temps;
    TArcMinimal& cellule = mat(o, d);

    if (!EstModeHoraire(m, arc.Mode)) {
      // A permanent link serves both directions, whatever the arc's.
      if (!(cellule.Valeur == 0 || cellule.Valeur > v)) continue;
      int16_t minutes;
      try {
        // The time is stored as int16 minutes. An overflow stops the whole filling, and the arcs
        // already filed stay in the tables.
        minutes = CInt(arc.Temps);
      } catch (const ErreurDepassement&) {
        SignaleEpaisseur(m);
        return;
      }
      for (TArcMinimal* c : {&mat(o, d), &mat(d, o)}) {
        c->Valeur = v;
        c->Mode = arc.Mode;
        c->Temps = minutes;
        if (c->NbArcsPaire == 0) c->NbArcsPaire = 1;
      }
      continue;
    }
    // A timetabled arc slower than the pair's permanent link is not filed;
    // an equal one is.
    if (cellule.Valeur != 0 && v > cellule.Valeur) continue;
    // Slot 1 is never used for a timetabled arc. With no link and no arc yet, or with only a
    // permanent link (count 1), the arc goes to slot 2. After that, each arc goes one slot
    // further: 3, 4 and so on.
    const int32_t k = cellule.NbArcsPaire == 0 ? 2 : cellule.NbArcsPaire + 1;
    // The pairs filed before this point keep their slots when the filling stops here.
    if (k > derniereTranche) {
      SignaleEpaisseur(m);
      return;
    }
    cellule.NbArcsPaire = static_cast<int16_t>(k);
    slots(o, d, k) = a;
  }
}

int16_t CalculeEpaisseurGraphe(TModele& m) {
  const auto& slots = m.TablesHoraires.ArcsParPaire;
  const auto n = static_cast<int32_t>(std::min<std::size_t>(slots.N(), m.NbNoeuds));
  const int32_t derniere = std::min<int32_t>(m.NbPIndMax, static_cast<int32_t>(slots.S()));
  int32_t epaisseur = 0;
  for (int32_t i = 1; i <= n; ++i) {
    for (int32_t j = 1; j <= n; ++j) {
      int32_t profondeur = derniere;
      for (int32_t k = 2; k <= derniere; ++k) {
        // The depth is the slot just before the first empty one. If slot 2 is empty the depth is
        // 1. If slots 2 and 3 are filled and slot 4 is empty, it is 3.
        if (slots(i, j, k) == 0) {
          profondeur = k - 1;
          break;
        }
      }
      if (profondeur > epaisseur) epaisseur = profondeur;
    }
  }
  return static_cast<int16_t>(epaisseur);
}
