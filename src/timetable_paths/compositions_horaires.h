// One composition of the timetable Floyd passes: a path of (i, k) followed
// by a path of (k, j), judged against the best path of (i, j), and the
// record it writes. Both forms of the passes decide through these, so they
// cannot drift apart.
#pragma once

#include <cstdint>

#include "model/classes_modes.h"
#include "timetable_paths/enregistrements_chemins.h"

struct TModele;

// What a composition reads of a record; the threaded passes keep these for
// a whole step.
struct TCote {
  int32_t Depart = 0;
  int32_t Arrivee = 0;
  int32_t PremierTrain = 0;
  int32_t DernierTrain = 0;
  int32_t Mode = 0;
  bool Permanent = false;
};

inline TCote CoteDe(const TModele& m, const TEnregistrementChemin& e) {
  return {e.HeureDepart, e.HeureArrivee, e.PremierTrain, e.DernierTrain, e.ModeChemin, EstModePermanent(m, e.ModeChemin)};
}

struct TComposition {
  int32_t Depart = 0;
  int32_t Arrivee = 0;
  int32_t Attente = 0;  // added to the waiting minutes
  int32_t Point = 0;    // minutes spent at k, recorded with k
  int32_t Changement = 0;
};

inline bool MemeTrain(const TCote& L, const TCote& R) {
  return L.DernierTrain == R.PremierTrain && L.DernierTrain != 0 && R.PremierTrain != 0;
}

// Departure constraint: the earliest arrival wins, an equal one keeps the
// path met first.
inline bool ComposeDepart(const TModele& m, const TCote& L, const TCote& R, int32_t arriveeMeilleur, int32_t reference,
                          bool memeNoeud, TComposition& c) {
  const int32_t departDroite = R.Permanent ? L.Arrivee : R.Depart;
  const int32_t arrivee = R.Permanent ? L.Arrivee + (R.Arrivee - R.Depart) : R.Arrivee;
  if (!(arrivee < arriveeMeilleur) || departDroite < L.Arrivee || memeNoeud) return false;
  const bool memeTrain = MemeTrain(L, R);
  const int32_t attente = (L.Permanent || R.Permanent) ? 0 : R.Depart - L.Arrivee;
  if (!(L.Permanent || R.Permanent || memeTrain || EstCorrespondancePossible(m, attente, L.Mode, R.Mode))) return false;
  if (!L.Permanent) c.Depart = L.Depart;
  else if (R.Permanent) c.Depart = reference;
  else c.Depart = R.Depart - (L.Arrivee - L.Depart);  // the walk ends as the train leaves
  c.Arrivee = arrivee;
  c.Attente = attente;
  c.Point = attente;
  c.Changement = (!L.Permanent && !R.Permanent && !memeTrain) ? 1 : 0;
  return true;
}

// Arrival constraint: the latest departure wins, on an equal departure the
// earlier arrival; `sansChemin` when slot 1 of (i, j) holds no path.
inline bool ComposeArrivee(const TModele& m, const TCote& L, const TCote& R, int32_t departMeilleur,
                           int32_t arriveeMeilleur, bool sansChemin, int32_t reference, bool memeNoeud,
                           TComposition& c) {
  const int32_t arriveeK = L.Permanent ? R.Depart : L.Arrivee;
  const int32_t depart = L.Permanent ? R.Depart - (L.Arrivee - L.Depart) : L.Depart;
  if (!(sansChemin || depart >= departMeilleur)) return false;
  if (arriveeK > R.Depart || !(R.Arrivee < reference)) return false;
  if (!(depart != departMeilleur || R.Arrivee < arriveeMeilleur) || memeNoeud) return false;
  const bool memeTrain = MemeTrain(L, R);
  const int32_t ecart = R.Depart - arriveeK;
  if (!(L.Permanent || R.Permanent || memeTrain || EstCorrespondancePossible(m, ecart, L.Mode, R.Mode))) return false;
  c.Depart = depart;
  if (!R.Permanent || L.Permanent) c.Arrivee = R.Arrivee;
  else c.Arrivee = L.Arrivee + (R.Arrivee - R.Depart);
  c.Attente = R.Permanent ? 0 : ecart;
  c.Point = ecart;
  c.Changement = (!L.Permanent && !R.Permanent && !memeTrain) ? 1 : 0;
  return true;
}

// Writes the composed path into `cible`, which may be a new record or the
// best record of (i, j) overwritten; its modal sequence is left as it is.
void EcritComposition(const TModele& m, TEnregistrementChemin& cible, const TEnregistrementChemin& L,
                      const TEnregistrementChemin& R, const TComposition& c, int32_t i, int32_t j, int32_t k);
