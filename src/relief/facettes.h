// One triangle of the time-space relief: its area, its shade under the
// fixed light, its drawing and its half arcs, and the store of the facets
// that the depth redraw and the DXF export read.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/modes.h"
#include "platform/surface.h"
#include "relief/cadence_relief.h"
#include "relief/vecteurs.h"

struct TModele;

// Never negative: corners collinear up to rounding give 0.
float CalculeAireTriangle(const TPoint3& p1, const TPoint3& p2, const TPoint3& p3);
// The class (1..10) of a shading value.
int ClasseOmbrage(float valeur);
// A palette other than 1..5 leaves `couleur` as it is.
void ChoisitCouleurOmbrage(const TModele& m, double palette, float valeur, TCouleur& couleur);
// The shading value: 1 + the light's cosine on the upward normal, half a
// unit less for a middle triangle (first corner raised).
float CalculeValeurOmbrage(const TModele& m, const TPoint3& p1, const TPoint3& p2, const TPoint3& p3);

// What one tracing keeps from triangle to triangle: the last shade and
// edge style (a palette or a mode code that gives none keeps them), and
// the index of the stored vertices.
class TTraceurFacettes {
 public:
  explicit TTraceurFacettes(TModele& m);

  TCouleur CalculeCouleurFacette(const TPoint3& p1, const TPoint3& p2, const TPoint3& p3);
  // kind "D", "G", "A" (a corner triangle, first corner the node) or "P"
  // (a middle triangle); modeA along p1-p2, modeB along p1-p3 (0 none).
  void DessineFacette(const TPoint3& p1, const TPoint3& p2, const TPoint3& p3, const std::string& genre,
                      int16_t modeA, int16_t modeB);
  void StockeFacette(const TPoint3& p1, const TPoint3& p2, const TPoint3& p3, int16_t modeA, int16_t modeB);
  int32_t TrouveOuAjouteSommet(double x, double y, double z);
  // Refreshes Ima at most every tenth of a second; `force` refreshes now.
  void Rafraichit(bool force = false);

 private:
  void TraceArete(const TPoint3& a, const TPoint3& b, int16_t mode);

  TModele& m_;
  TCouleur couleur_ = 0;
  TMode modeArete_;
  // Vertex rows by cell of 0.001 on each axis; the newest row whose
  // coordinates sum to 0 bounds the backward search.
  std::unordered_map<uint64_t, std::vector<int32_t>> cellules_;
  int32_t derniereLigneNulle_ = 0;
  TCadenceRelief cadence_;
};

// ---- The facet store (rows from 1) ----
void VideFacettesStockees(TModele& m);
// Depth key y1/4 + y2/4 + y3/2 of the plane corners, stable ascending sort.
void TrieFacettesParProfondeur(TModele& m);
void DessineFacettesStockees(TModele& m);
