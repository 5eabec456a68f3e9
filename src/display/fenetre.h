// What the core sets on the controls of the main window that hold the
// drawing: positions and sizes of the two pictures, their frames and scroll
// bars (in the window's unit, the millimetre), the toolbar's pressed buttons
// and the pictures' mouse pointers. The Qt window mirrors this state each
// time the core calls Rafraichit.
#pragma once

#include <array>
#include <functional>

enum class TPointeur { Defaut, Fleche, Croix, Icone };

struct TControle {
  double Gauche = 0;
  double Haut = 0;
  double Largeur = 0;
  double Hauteur = 0;
  bool Visible = false;
};

struct TBarreDefilement : TControle {
  int Max = 0;     // millimetres
  int Valeur = 0;  // millimetres
};

inline constexpr int kNbBoutonsBarreDOutils = 13;

struct TFenetre {
  // The window's inner area, and how far the status bar reaches into it
  // from the bottom edge.
  double LargeurInterieure = 0;
  double HauteurInterieure = 0;
  double HauteurBarreEtat = 0;
  // The screen's resolution, which turns millimetres into the pixels the
  // pictures draw in.
  double PixelsParMmX = 96 / 25.4;
  double PixelsParMmY = 96 / 25.4;

  TControle Ima, ImaVec;
  TControle ImaContientIma, ImaContientImaVec;
  TBarreDefilement HScroll1, VScroll1;  // of ImaVec
  TBarreDefilement HScroll2, VScroll2;  // of Ima

  std::array<bool, kNbBoutonsBarreDOutils + 1> BoutonsEnfonces{};  // 1..13
  bool BarreDOutilsVisible = true;
  TPointeur PointeurIma = TPointeur::Defaut;
  TPointeur PointeurImaVec = TPointeur::Defaut;

  std::function<void()> Observateur;
  void Rafraichit() const {
    if (Observateur) Observateur();
  }
};
