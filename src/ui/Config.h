// The form Config: the panel "CONFIGURATION DU GRAPHE" as the core keeps
// it, never shown on screen, drawn at its size on the page when
// "&Imprimer Configuration" prints it.
#pragma once

#include <QSize>
#include <QWidget>
#include <functional>

#include "display/configuration_graphe.h"

class QPainter;
class QPrinter;
struct TModele;

// Draws the panel in twips: the painter's unit must be the twip. A text
// too long for its box wraps, and the panel grows downwards.
void DessinePanneauConfiguration(QPainter& p, const TPanneauConfiguration& panneau);
// The panel's size as drawn, in twips.
QSize TailleImpressionConfiguration(const TPanneauConfiguration& panneau);

class TConfig : public QWidget {
  Q_OBJECT
 public:
  TConfig(TModele& m, QWidget* parent = nullptr);
  ~TConfig() override;

  // Prints the form as last filled on a printer the chooser sets up; false
  // when the chooser was cancelled or the printer refused the page (the
  // user has then been told).
  bool Imprime(const std::function<bool(QPrinter&)>& choisitImprimante);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  TModele& m_;
};
