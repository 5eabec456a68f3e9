// Seeding of the timetable Floyd runs: one record per permanent link timed
// from the reference time, or one per timetabled arc of a pair with slot 1
// holding its own copy of the best of them.
#include <algorithm>

#include "model/classes_modes.h"
#include "model/modele.h"
#include "paths/arcs_minimaux.h"
#include "paths/memoire.h"
#include "timetable_paths/enregistrements_chemins.h"
#include "timetable_paths/floyd_horaire.h"

namespace {

const char* const kTextePreparation = "Préparation Floyd Horaires...";


// Slots, counts, predecessors and pool for the tables' thickness, weighed
// before anything is given back: a graph too big for them keeps what it had.
bool DimensionneEtatFloyd(TModele& m) {
  TTablesHoraires& t = m.TablesHoraires;
  TCheminsHoraires& h = m.CheminsHoraires;
  TMatricesChemins& c = m.Chemins;
  const auto n = static_cast<std::size_t>(std::max(m.NbNoeuds, 0));
  int32_t e = 1;
  for (std::size_t i = 1; i <= n; ++i)
    for (std::size_t j = 1; j <= n; ++j) e = std::max<int32_t>(e, c.MatArcsMin(i, j).NbArcsPaire);
  e = std::min<int32_t>(e, static_cast<int32_t>(std::max<std::size_t>(t.ArcsParPaire.S(), 1)));

  const std::uint64_t enregistrements =
      static_cast<std::uint64_t>(n) * n + std::max(m.NbArcs, 0) + std::max<int>(m.NbArcsDeveloppes, 0) + 1;
  const std::uint64_t besoin = TTableau3<int32_t>::Octets(n, static_cast<std::size_t>(e)) +
                               TMatriceDense<int16_t>::Octets(n) + TMatriceDense<TPredecesseur>::Octets(n) +
                               enregistrements * sizeof(TEnregistrementChemin);
  const std::uint64_t rendus = t.pCheMin.OctetsOccupes() + h.NbCheminsParPaire.OctetsOccupes() +
                               c.MatPrec.OctetsOccupes() +
                               h.EnregistrementsChemins.capacity() * sizeof(TEnregistrementChemin);
  if (!MemoireSuffisante(m, besoin, rendus)) {
    SignaleEchecMatrice(m, kMessageMemoireArcsMinimauxHoraires);
    return false;
  }
  t.pCheMin.Dimensionne(n, static_cast<std::size_t>(e));
  h.NbCheminsParPaire.Dimensionne(n);
  c.MatPrec.Dimensionne(n);
  return InitialiseEnregistrementsChemins(m);
}

bool PrepareFloydHoraires(TModele& m, bool arrivee) {
  if (!TablesHorairesFloydCourantes(m) && !PrepareTablesHorairesFloyd(m)) return false;
  if (!DimensionneEtatFloyd(m)) return false;
  TCheminsHoraires& h = m.CheminsHoraires;
  // A departure run seeds once, from the arcs' own times; an arrival run
  // seeds at every reference time from what the earlier ones shifted.
  if (!arrivee || h.DepartsRun.size() != m.Arcs.size()) DebuteHeuresRun(m);

  auto& slots = m.TablesHoraires.pCheMin;
  const auto& arcsPaire = m.TablesHoraires.ArcsParPaire;
  const auto& mat = m.Chemins.MatArcsMin;
  auto& nb = h.NbCheminsParPaire;
  auto& prec = m.Chemins.MatPrec;
  auto& pool = h.EnregistrementsChemins;
  const int32_t n = m.NbNoeuds;
  const int32_t reference = m.HeureReference;
  const auto derniereTranche = static_cast<int32_t>(slots.S());

  for (int32_t i = 1; i <= n; ++i) {
    AfficheProgression(m, n, i, kTextePreparation);
    for (int32_t j = 1; j <= n; ++j) {
      if (i == j) {
        slots(i, i, 1) = 1;
        nb(i, i) = 0;
        continue;
      }
      const TArcMinimal& cellule = mat(i, j);
      nb(i, j) = 1;
      slots(i, j, 1) = 1;
      if (cellule.Valeur != 0) {
        // A permanent link is taken at any time: it leaves at the reference
        // time, or under the arrival constraint arrives a minute before it.
        const int32_t r = NouvelEnregistrementChemin(h);
        slots(i, j, 1) = r;
        TEnregistrementChemin& e = pool[r];
        e = TEnregistrementChemin{};
        e.Valeur = cellule.Valeur;
        if (arrivee) {
          e.HeureArrivee = HeureBornee(reference - 1);
          e.HeureDepart = HeureBornee(reference - 1 - cellule.Temps);
        } else {
          e.HeureDepart = HeureBornee(reference);
          e.HeureArrivee = HeureBornee(reference + cellule.Temps);
        }
        e.ModeChemin = cellule.Mode;
        e.NoeudDe = static_cast<int16_t>(i);
        e.NoeudVers = static_cast<int16_t>(j);
        continue;
      }
      const int32_t dernier = std::min<int32_t>(cellule.NbArcsPaire, derniereTranche);
      for (int32_t k = 2; k <= dernier; ++k) {
        const int32_t a = arcsPaire(i, j, k);
        int16_t& depart = h.DepartsRun[a];
        int16_t& arrivee_ = h.ArriveesRun[a];
        if (arrivee_ < depart) arrivee_ = HeureBornee(arrivee_ + 1440);
        // A train leaving exactly at the reference time is already gone:
        // the next day's is taken.
        if (!arrivee) RepousseAuLendemain(depart, arrivee_, reference);
        nb(i, j) = static_cast<int16_t>(k);
        const TArc& arc = m.Arcs[a];
        const int32_t r = NouvelEnregistrementChemin(h);
        slots(i, j, k) = r;
        TEnregistrementChemin& e = pool[r];
        e = TEnregistrementChemin{};
        e.Valeur = arc.Longueur;
        e.HeureDepart = depart;
        e.HeureArrivee = arrivee_;
        e.ModeChemin = arc.Mode;
        e.PremierTrain = e.DernierTrain = arc.NumeroLigne;
        e.NoeudDe = static_cast<int16_t>(i);
        e.NoeudVers = static_cast<int16_t>(j);
        e.SequenceModale = SequenceDeTexte(DonneLettreSequenceModale(m, arc.Mode));

        int32_t& premier = slots(i, j, 1);
        const bool meilleur = arrivee ? arrivee_ <= reference && (premier == 1 || depart > pool[premier].HeureDepart)
                                      : arrivee_ < pool[premier].HeureArrivee;
        if (!meilleur) continue;
        // Slot 1 keeps a copy of its own: the update may drop it without
        // freeing the arc's record.
        if (premier == 1) premier = NouvelEnregistrementChemin(h);
        CopieEnregistrementChemin(h, premier, r);
        if (!arrivee) prec(i, j) = {static_cast<int16_t>(i), static_cast<int16_t>(pool[premier].ModeChemin),
                                    pool[premier].Valeur};
      }
    }
  }
  return true;
}

}  // namespace

void RepousseAuLendemain(int16_t& depart, int16_t& arrivee, int32_t reference) {
  // Each turn adds a day or throws on leaving the 16-bit fields, and the
  // reference is itself such a time: the loop ends.
  while (depart <= reference) {
    depart = HeureBornee(depart + 1440);
    arrivee = HeureBornee(arrivee + 1440);
  }
}

void DebuteHeuresRun(TModele& m) {
  TCheminsHoraires& h = m.CheminsHoraires;
  h.DepartsRun.resize(m.Arcs.size());
  h.ArriveesRun.resize(m.Arcs.size());
  for (std::size_t a = 0; a < m.Arcs.size(); ++a) {
    h.DepartsRun[a] = m.Arcs[a].HeureDepart;
    h.ArriveesRun[a] = m.Arcs[a].HeureArrivee;
  }
}

bool TablesHorairesFloydCourantes(const TModele& m) {
  const TTablesHoraires& t = m.TablesHoraires;
  const auto cote = static_cast<std::size_t>(std::max(m.NbNoeuds, 0)) + 1;
  return t.VersionGrapheFloyd == m.VersionGraphe && t.GenerationArcsMinFloyd == m.Chemins.MatArcsMin.Generation() &&
         t.NbNoeudsFloyd == m.NbNoeuds && t.NbArcsFloyd == m.NbArcs && m.Chemins.MatArcsMin.Cote() == cote &&
         t.ArcsParPaire.Cote() == cote;
}

bool PrepareFloydHorairesDepart(TModele& m) { return PrepareFloydHoraires(m, false); }
bool PrepareFloydHorairesArrivee(TModele& m) { return PrepareFloydHoraires(m, true); }
