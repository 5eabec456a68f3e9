// The path records of the timetable runs and the operations the seeding,
// the Floyd passes, the interval update and the Dijkstra tracing share.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "timetable_paths/etat_chemins_horaires.h"

struct TModele;
class TPoolCalcul;

inline constexpr int16_t kAucuneHeure = 32000;

extern const char* const kMessageDepassementHeures;

// A time that leaves the 16-bit fields: the computation stops and keeps
// nothing rather than wrap to a time of another day.
struct TDepassementHeures : std::runtime_error {
  TDepassementHeures() : std::runtime_error(kMessageDepassementHeures) {}
};

// Minutes rounded halves to the even minute, for a 16-bit time field;
// throws TDepassementHeures outside that range.
int16_t HeureBorneeArrondie(double minutes);
// The same, inline for whole minutes: the searches and tracings bound a
// time at every step, and most times are whole.
inline int16_t HeureBornee(double minutes) {
  if (minutes >= -32768 && minutes <= 32767) {
    const auto entier = static_cast<int32_t>(minutes);
    if (entier == minutes) return static_cast<int16_t>(entier);
  }
  return HeureBorneeArrondie(minutes);
}
// A whole number of minutes needs no rounding: the bounds alone, without
// the trip through a floating-point value that a tracing step would make
// at every arc.
inline int16_t HeureBornee(int32_t minutes) {
  if (minutes >= -32768 && minutes <= 32767) return static_cast<int16_t>(minutes);
  return HeureBorneeArrondie(minutes);
}

// The graph as it stands, to be recorded with what is derived from it.
TOrigineGraphe OrigineGrapheCourant(const TModele& m);

// The sequence as text (eight characters, blanks kept) and back: cut to its
// first eight characters, padded with blanks.
std::string TexteSequence(const TSequenceModale& sequence);
TSequenceModale SequenceDeTexte(const std::string& texte);

// Pool of N x N + NbArcs + NbArcsDeveloppes records, record 1 the no-path
// record; slots and counts are left to the caller. False, with the memory
// message, when the system cannot give the room.
bool InitialiseEnregistrementsChemins(TModele& m);
// The same with `nbEnregistrements` records above index 0; the threads
// given (if any) share the zeroing of a pool kept.
bool DimensionneEnregistrementsChemins(TModele& m, std::uint64_t nbEnregistrements, TPoolCalcul* fils = nullptr);

// The index of a new record at the end of the pool, grown when full.
int32_t NouvelEnregistrementChemin(TCheminsHoraires& h);

void CopieEnregistrementChemin(TCheminsHoraires& h, int32_t cible, int32_t source);
void EffaceEnregistrementChemin(TCheminsHoraires& h, int32_t indice);
// Frees a record by moving the last one into it; every slot of the moved
// record's pair follows it.
void DeplaceDernierEnregistrement(TModele& m, int32_t libere);

// position: "Avant" or "Après"; a point without node or without wait is not
// recorded.
void InserePointCorrespondance(TEnregistrementChemin& e, int32_t noeud, int32_t attente, const std::string& position);
// The same in front ("Avant": the others shift, the fourth drops) and
// behind ("Après": into the first free position, if any).
void InserePointAvant(TEnregistrementChemin& e, int32_t noeud, int32_t attente);
void InserePointApres(TEnregistrementChemin& e, int32_t noeud, int32_t attente);
void FusionnePointsCorrespondance(TEnregistrementChemin& cible, const TEnregistrementChemin& gauche,
                                  const TEnregistrementChemin& droite);

// The sequence with the letter added in front ("Avant") or behind ("Après");
// `sequence` is trimmed in place. One letter per run of a mode, repeated on a
// change of train (or any further air leg) when the options ask for it.
std::string AjouteLettreSequenceModale(TModele& m, std::string& sequence, const std::string& lettre, int32_t train1,
                                       int32_t train2, const std::string& position);

// The no-path record, as record 1 holds it.
TEnregistrementChemin EnregistrementSansChemin();
