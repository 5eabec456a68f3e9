// Turns what a timetable Dijkstra search left (labels and predecessor
// arcs) into one path record per reached node, in slot 1 of its pair.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/classes_modes.h"
#include "timetable_paths/etat_chemins_horaires.h"

struct TModele;
struct TArcRelache;
class TEtoileRapide;

// After a forward search from `source`: the pairs (source, node), each
// walked back along the predecessors, or along its own journey after an
// exact search. The time is not used. Throws TDepassementHeures when a
// time leaves 16 bits.
void TraceCheminsDepuisNoeud(TModele& m, int32_t source, int32_t heure);
// After a backward search to `destination`: the pairs (node, destination).
void TraceCheminsVersNoeud(TModele& m, int32_t destination, int32_t heure);

// ---- The tracings of the threaded runs over all nodes ----

// The modal-sequence letter of every mode the arcs carry, looked up once so
// that tracings may run side by side. Not complete when an arc carries a
// code no mode has: its letter is then the one of the look-up before, which
// only tracings made one after the other give.
class TLettresModes {
 public:
  TLettresModes() = default;
  // From the codes the arcs carry, each once in the order met
  // (TReglesModes::CodesDesArcs).
  TLettresModes(const TModele& m, const std::vector<int16_t>& codes);
  bool Complet() const { return complet_; }
  const std::string& Lettre(double mode) const;
  bool operator==(const TLettresModes&) const = default;

 private:
  std::vector<std::pair<double, std::string>> lettres_;
  bool complet_ = true;
  std::string vide_;
};

// The sequence with the letter of an arc's mode added in front (`avant`) or
// behind, as the records keep it.
TSequenceModale AjouteSequence(TModele& m, const TSequenceModale& sequence, const std::string& lettre, int32_t train1,
                               int32_t train2, bool avant);

// A tracing thread's sequences: the same text rules, each result kept for
// the next time the same sequence meets the same mode, where the rules cost
// more than the rest of a tracing step. The results are kept from one run
// to the next while the letters and the options the rules read stay the
// same.
class TSequencesTrace {
 public:
  explicit TSequencesTrace(TModele& m) : m_(m) {}
  // The letters and the star of the run about to trace.
  void Lie(const TLettresModes& lettres, const TEtoileRapide& etoile);
  const TArcRelache& Arc(int32_t a) const;
  double Code(int32_t noeud) const;
  TSequenceModale Premiere(int16_t mode);
  TSequenceModale Ajoute(const TSequenceModale& sequence, int16_t mode, int32_t train1, int32_t train2, bool avant);

 private:
  // Built as whole words: a key written field by field and read back at
  // once stalls the processor at every step.
  struct TCle {
    uint64_t sequence;
    uint32_t modeEtDrapeaux;  // the mode's 16 bits, then the flags: 1 trains differ, 2 first arc, 4 in front
    bool operator==(const TCle&) const = default;
  };
  static TCle Cle(const TSequenceModale& sequence, int16_t mode, uint32_t drapeaux);
  // The results met so far, in an open table (a handful of sequences and
  // modes recur through a whole run): the look-up is most of a step.
  struct TCase {
    TCle cle;
    TSequenceModale valeur;
    bool occupee = false;
  };
  TCase& Case(const TCle& c);
  template <class Calcul>
  TSequenceModale Retient(const TCle& c, Calcul&& calcul);

  TModele& m_;
  TLettresModes lettres_;
  const TEtoileRapide* etoile_ = nullptr;
  // What the kept results were computed under.
  int changementMission_ = 0;
  std::string lettreAvion_;
  std::vector<TCase> cases_ = std::vector<TCase>(256);
  std::size_t occupees_ = 0;
};

// The tracings of a search kept outside the model, by its journeys when it
// has any (an exact search), by its predecessors otherwise; the new records
// take the indices from `premier` on, the caller having made room for them.
// Gives the number of records added.
int32_t TraceCheminsDepuisNoeud(TModele& m, const std::vector<int32_t>& heures,
                                const std::vector<TPredecesseurHoraire>& predecesseurs,
                                const TTrajetsHoraires& trajets, int32_t source, int32_t premier,
                                TSequencesTrace& sequences);
int32_t TraceCheminsVersNoeud(TModele& m, const std::vector<int32_t>& heures,
                              const std::vector<TPredecesseurHoraire>& predecesseurs, const TTrajetsHoraires& trajets,
                              int32_t destination, int32_t premier, TSequencesTrace& sequences);
