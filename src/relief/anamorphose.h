// The anamorphosis: the nodes move so that the drawn length of every
// retained arc is its straight length stretched by the ratio of the fastest
// speed to its own. Nodes are placed outward from a start node, level by
// level, speed class by speed class from the fastest down; the positions
// found replace the node coordinates for good.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

struct TModele;

// Marks an arc that the levels never reached, apart from every real step.
inline constexpr int16_t kEtapeNonAtteinte = -1;

inline constexpr const char* kFichierRapportAnamorphose = "nAAnam000.dat";

// The whole run from the node chosen in the dialog's list (entry k is node
// k; no entry, or the blank one, starts from node 2).
void CalculeAnamorphose(TModele& m);
// The run from a given start node (1..NbNoeuds).
void CalculeAnamorphoseDepuis(TModele& m, int32_t depart);

// The drawing positions of the positions being built; a zoom of 0 or
// beyond 100 world units per pixel is taken as 1, for good.
void CalculeCoordonneesAnamorphose(TModele& m);

// The dialog "Anamorphose".
void menAnamorphose_Click(TModele& m);
void frmAnamorphose_cmdOK_Click(TModele& m);
void frmAnamorphose_cmdAnnuler_Click(TModele& m);

// The two moves of a node, shared by the run and by the plain loops the
// tests compare it with, so that both round alike.
//
// A node reached by an arc of speed v from a placed node goes where the
// straight segment between them, stretched Vmax / v times, leads.
inline void PlaceNoeudAnamorphose(float& xVers, float& yVers, float xDe, float yDe, float dxMonde,
                                  float dyMonde, float vmax, float v) {
  const float k = vmax / v;
  xVers = xDe + k * dxMonde;
  yVers = yDe + k * dyMonde;
}

// The node slides along the arc until its distance to the other end is the
// wanted length; false, with nothing moved, when both ends coincide.
inline bool AjusteNoeudAnamorphose(float& x, float& y, float xAutre, float yAutre, float vmax, float v,
                                   float longueur) {
  const float dx = x - xAutre;
  const float dy = y - yAutre;
  const double d = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  if (d == 0) return false;
  const float voulue = (vmax / v) * longueur;
  const double e = d - voulue;
  x = static_cast<float>(x - e * dx / d);
  y = static_cast<float>(y - e * dy / d);
  return true;
}
