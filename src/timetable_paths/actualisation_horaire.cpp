// From one reference time of a departure interval to the next: the records
// that have left are dropped, the permanent ones leave now, the trains gone
// are taken the next day, and each pair's best train is taken again.
#include <algorithm>

#include "model/classes_modes.h"
#include "model/modele.h"
#include "timetable_paths/enregistrements_chemins.h"
#include "timetable_paths/floyd_horaire.h"

namespace {

const char* const kTexteActualisation = "Actualise pCheMin...";

void Deplace(TEnregistrementChemin& e, int32_t reference) {
  const int32_t duree = e.HeureArrivee - e.HeureDepart;
  e.HeureDepart = HeureBornee(reference);
  e.HeureArrivee = HeureBornee(reference + duree);
}

// The last record of the pool moves into the freed one and its slots follow
// it; the pair is left without a path until the passes compose one.
void Abandonne(TModele& m, int32_t& premier) {
  DeplaceDernierEnregistrement(m, premier);
  premier = 1;
}

}  // namespace

void ActualisePCheMin(TModele& m) {
  TCheminsHoraires& h = m.CheminsHoraires;
  auto& slots = m.TablesHoraires.pCheMin;
  const auto& arcsPaire = m.TablesHoraires.ArcsParPaire;
  const auto& mat = m.Chemins.MatArcsMin;
  const auto& nb = h.NbCheminsParPaire;
  const int32_t n = m.NbNoeuds;
  const int32_t reference = m.HeureReference;
  const auto derniereTranche = static_cast<int32_t>(slots.S());

  AfficheProgression(m, n, 0, kTexteActualisation);
  for (int32_t i = 1; i <= n; ++i) {
    if (i > 1 && i < n) AfficheProgression(m, n, i, kTexteActualisation);
    for (int32_t j = 1; j <= n; ++j) {
      const int16_t compte = nb(i, j);
      // Slot 1 is read again after every drop: the record that moved may
      // be this pair's own.
      if (compte == 1) {
        int32_t& premier = slots(i, j, 1);
        if (premier == 1) continue;
        TEnregistrementChemin& b = h.EnregistrementsChemins[premier];
        if (!EstModeHoraireOuChemin(m, b.ModeChemin)) Deplace(b, reference);
        else if (b.HeureDepart < reference) Abandonne(m, premier);
        continue;
      }
      if (compte < 2) continue;
      {
        int32_t& premier = slots(i, j, 1);
        if (premier != 1) {
          TEnregistrementChemin& b = h.EnregistrementsChemins[premier];
          if (EstModePermanent(m, b.ModeChemin)) Deplace(b, reference);
          else if (b.HeureDepart < reference) Abandonne(m, premier);
        }
      }
      const int32_t dernier = std::min<int32_t>(mat(i, j).NbArcsPaire, derniereTranche);
      for (int32_t s = 2; s <= dernier; ++s) {
        const int32_t a = arcsPaire(i, j, s);
        int16_t& depart = h.DepartsRun[a];
        int16_t& arrivee = h.ArriveesRun[a];
        RepousseAuLendemain(depart, arrivee, reference);
        const TArc& arc = m.Arcs[a];
        TEnregistrementChemin& r = h.EnregistrementsChemins[slots(i, j, s)];
        r.Valeur = arc.Longueur;
        r.HeureDepart = depart;
        r.HeureArrivee = arrivee;
        r.ModeChemin = arc.Mode;
        r.PremierTrain = r.DernierTrain = arc.NumeroLigne;
        r.TempsCorrespondances = 0;
        r.NoeudDe = static_cast<int16_t>(i);
        r.NoeudVers = static_cast<int16_t>(j);

        int32_t& premier = slots(i, j, 1);
        if (!(arrivee < h.EnregistrementsChemins[premier].HeureArrivee)) continue;
        if (premier == 1) premier = NouvelEnregistrementChemin(h);
        CopieEnregistrementChemin(h, premier, slots(i, j, s));
        h.EnregistrementsChemins[premier].TempsCorrespondances = 0;
      }
    }
  }
}
