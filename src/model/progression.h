// Progress of long loops: the main window's bar and status panel 5, and the
// progress window "Calcul en cours" with elapsed and estimated times.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/plateforme.h"

struct TModele;

// The end-of-run messages of a series of runs (a hierarchy runs the paths
// once per element removed): their counts added up for one closing box.
struct TSerieCalculs {
  struct TTotal {
    std::string debut, fin;  // the message around its number
    double total = 0;
    int32_t nbCalculs = 0;
  };
  int Profondeur = 0;
  std::vector<TTotal> Totaux;
};

struct TEtatProgression {
  // Start of the current run of the progress window, in seconds of Horloge.
  double Debut = 0;
  // The window repaints on every tenth update; kept from one run to the next.
  int16_t CompteurRafraichissement = 0;
  // What the window's controls hold; the platform sees it at each repaint.
  TPlateforme::TFenetreCalcul Fenetre;
  // Seconds on a steady clock; tests put a clock of their own here.
  std::function<double()> Horloge;
  TSerieCalculs Serie;
};

// total: a positive count; courant: 0 or 1 before the loop, then the
// running count, last the total.
void AfficheProgression(TModele& m, double total, double courant, const std::string& message);
// Returns the current count as the caller should keep it: a call with 0 or
// 1 starts the run and gives 1.
double AfficheTempsDeCalcul(TModele& m, double total, double courant, const std::string& libelle);

// The message a run gives at its end, `debut` + the number + `fin`: a box of
// its own, or inside a series the status panel 5, the number being added to
// the series' total.
void SignaleFinDeCalcul(TModele& m, const std::string& debut, double nombre, const std::string& texteNombre,
                        const std::string& fin);

// Adds the counts of another series (runs made on another thread) to the
// series' own, as if their runs had been made in it.
void AjouteTotauxSerie(TSerieCalculs& s, const std::vector<TSerieCalculs::TTotal>& totaux);

// Opens a series for its lifetime; the outermost one ends with one box that
// gives each message's total, when a run gave any.
class TSerieDeCalculs {
 public:
  explicit TSerieDeCalculs(TModele& m);
  ~TSerieDeCalculs();
  TSerieDeCalculs(const TSerieDeCalculs&) = delete;
  TSerieDeCalculs& operator=(const TSerieDeCalculs&) = delete;

 private:
  TModele& m_;
};

// The bar shows whole percents: a report that would show the same percent
// again is skipped, which keeps a long loop free of platform calls; the
// reports that start and end the run are always made. The message is kept
// by reference: it outlives the loop.
class TProgressionParPourcent {
 public:
  TProgressionParPourcent(TModele& m, int32_t total, const std::string& message)
      : m_(m), message_(message), total_(total) {}
  void Rapporte(int32_t i) {
    const int64_t pourcent = total_ > 0 ? int64_t{100} * i / total_ : 0;
    if (i > 1 && i < total_ - 1 && pourcent == dernier_) return;
    dernier_ = pourcent;
    AfficheProgression(m_, total_, i, message_);
  }

 private:
  TModele& m_;
  const std::string& message_;
  int32_t total_;
  int64_t dernier_ = -1;
};
