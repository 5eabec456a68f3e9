// "Zooms": modal, shown by the three zoom commands on their own frame.
// Mirrors TEtatZooms both ways; the rules are in model/zooms.h.
#pragma once

#include <QDialog>
#include <array>

#include "model/etat_zooms.h"

class QCheckBox;
class QGroupBox;
struct TModele;

class TZooms : public QDialog {
  Q_OBJECT
 public:
  explicit TZooms(TModele& m, QWidget* parent = nullptr);
  ~TZooms() override;

  void Synchronise();
  QCheckBox* Case(int n) const { return cases_[static_cast<size_t>(n)]; }

 public slots:
  void reject() override;

 private:
  template <class F>
  void Agit(F f);

  TModele& m_;
  QGroupBox* nodalInverse_ = nullptr;
  QGroupBox* nodal_ = nullptr;
  QGroupBox* multinodal_ = nullptr;
  std::array<QCheckBox*, kNbZonesZoom + 1> cases_{};
};
