// A timetable list of the core shown in a list widget, both ways: the
// core's lines, the lines chosen and the current one go to the widget; what
// the user chooses or double-clicks goes back to the core, never what the
// widget's own refresh changes. The lines are fixed columns.
#pragma once

#include <QListWidget>
#include <functional>

#include "timetables/etat_horaires.h"

class QLabel;

class TListeHorairesQt : public QListWidget {
 public:
  // `plusieurs`: lines are chosen with Ctrl and Shift, and the choice is
  // kept in the core's line flags; otherwise one line at a time, handed to
  // Choisie. `gras`: the lines in bold whatever the form's font. While the
  // form's `actualise` flag is up (its own refresh, a show that moves the
  // focus), nothing goes back to the core.
  TListeHorairesQt(TListeHoraires& liste, const bool& actualise, bool plusieurs, bool gras, const char* nom,
                   QWidget* parent);

  // The core's lines, rewritten only when they changed, so that a refresh
  // that changes nothing keeps the scroll position.
  void Montre();

  // A line chosen by the user in a list of one choice.
  std::function<void(int)> Choisie;
  // A line double-clicked, once the choice is in the core.
  std::function<void(int)> DoubleClic;

 private:
  void PrendChoix();

  TListeHoraires& liste_;
  const bool& actualise_;
  const bool plusieurs_;
  bool montre_ = false;
};

// The sunken panel under a timetable window where the core writes a line
// of status.
QLabel* NouveauPanneau(const char* nom, QWidget* parent);
